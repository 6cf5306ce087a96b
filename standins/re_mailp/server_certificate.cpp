/*
 * Takes the certificate that the peer presented in a Schannel context, builds its chain with
 * CryptoAPI and applies the SSL server policy for the given host name. The policy's verdict and
 * the chain's own trust status are folded into one error code, which decides the answer and which
 * Describe turns into a sentence for the user. The error text is written only when the check
 * fails.
 */
#include "server_certificate.h"

#include <wincrypt.h>

namespace {

// The length -1 makes the converter count the closing null, so the buffer has one extra place and
// the result is cut by one: "mail" converts to 5 units and ends with size 4. A failed conversion
// gives an empty string.
std::wstring Widen(const std::string& text) {
  std::wstring wide(text.size() + 1, L'\0');
  int length =
      MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
  wide.resize(length > 0 ? static_cast<std::size_t>(length - 1) : 0);
  return wide;
}

std::string Describe(DWORD status, const std::string& host) {
  switch (status) {
    case static_cast<DWORD>(CERT_E_CN_NO_MATCH):
      return "The server's certificate is not for " + host;
    case static_cast<DWORD>(CERT_E_UNTRUSTEDROOT):
    case static_cast<DWORD>(CERT_E_CHAINING):
      return "The server's certificate is not trusted";
    case static_cast<DWORD>(CERT_E_EXPIRED):
      return "The server's certificate has expired";
    case static_cast<DWORD>(CERT_E_WRONG_USAGE):
      return "The server's certificate is not for a server";
    default:
      return "The server's certificate was refused";
  }
}

}  // namespace

bool CheckServerCertificate(CtxtHandle* context, const std::string& host, std::string* error) {
  PCCERT_CONTEXT certificate = nullptr;
  if (QueryContextAttributesA(context, SECPKG_ATTR_REMOTE_CERT_CONTEXT, &certificate) != SEC_E_OK ||
      !certificate) {
    *error = "The server sent no certificate";
    return false;
  }
  LPSTR serverUse[] = {const_cast<LPSTR>(szOID_PKIX_KP_SERVER_AUTH)};
  CERT_CHAIN_PARA chainPara{};
  chainPara.cbSize = sizeof chainPara;
  chainPara.RequestedUsage.dwType = USAGE_MATCH_TYPE_OR;
  chainPara.RequestedUsage.Usage.cUsageIdentifier = 1;
  chainPara.RequestedUsage.Usage.rgpszUsageIdentifier = serverUse;
  PCCERT_CHAIN_CONTEXT chain = nullptr;
  bool trusted = false;
  // The certificate's own store is searched as well, because it holds the intermediate
  // certificates that the server sent along.
  if (CertGetCertificateChain(nullptr, certificate, nullptr, certificate->hCertStore, &chainPara, 0,
                              nullptr, &chain)) {
    // The policy parameters point into this string, so it must live until the policy call returns.
    std::wstring name = Widen(host);
    SSL_EXTRA_CERT_CHAIN_POLICY_PARA ssl{};
    ssl.cbSize = sizeof ssl;
    ssl.dwAuthType = AUTHTYPE_SERVER;
    ssl.pwszServerName = name.data();
    CERT_CHAIN_POLICY_PARA policy{};
    policy.cbSize = sizeof policy;
    policy.pvExtraPolicyPara = &ssl;
    CERT_CHAIN_POLICY_STATUS status{};
    status.cbSize = sizeof status;
    // The return value only says whether the policy could be evaluated; the verdict is in
    // status.dwError. A failed evaluation must therefore be turned into an error, or the zeroed
    // status would read as success.
    if (!CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain, &policy, &status))
      status.dwError = static_cast<DWORD>(CERT_E_CHAINING);
    // The policy can pass a chain that never reaches a trusted root (Wine's does), so the
    // chain's own trust status is checked too; only an unknown revocation state is let pass.
    const DWORD chainErrors = chain->TrustStatus.dwErrorStatus &
                              ~static_cast<DWORD>(CERT_TRUST_REVOCATION_STATUS_UNKNOWN |
                                                  CERT_TRUST_IS_OFFLINE_REVOCATION);
    // An error from the policy wins. Among chain errors expiry is named first, so a chain both
    // expired and without a trusted root is reported as expired.
    if (status.dwError == 0 && chainErrors != 0)
      status.dwError = static_cast<DWORD>(
          chainErrors & CERT_TRUST_IS_NOT_TIME_VALID ? CERT_E_EXPIRED : CERT_E_UNTRUSTEDROOT);
    trusted = status.dwError == 0;
    if (!trusted) *error = Describe(status.dwError, host);
    CertFreeCertificateChain(chain);
  } else {
    *error = "The server's certificate could not be checked";
  }
  CertFreeCertificateContext(certificate);
  return trusted;
}
