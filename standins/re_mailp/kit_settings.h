// The kit's settings, from "Re_mailp.ini" beside it:
//   [SMTP]
//   Security=STARTTLS   (default; or TLS for TLS from the first byte)
//   Port=587            (default 587 with STARTTLS, 465 with TLS)
#pragma once

enum class KitSecurity { kStartTls, kImplicitTls };

struct KitSettings {
  KitSecurity security = KitSecurity::kStartTls;
  int port = 587;
};

KitSettings ReadKitSettings();
