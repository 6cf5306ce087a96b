// The check of a mail server's certificate: a chain to a trusted root, for server use, naming
// the host that was asked for.
#pragma once

#include <windows.h>
#define SECURITY_WIN32
#include <schannel.h>
#include <security.h>

#include <string>

bool CheckServerCertificate(CtxtHandle* context, const std::string& host, std::string* error);
