#!/bin/bash
# Makes the mail kit tests' certificates (test-only keys, committed; run again only to renew):
# a test CA that the tests trust, the sink's certificate for "localhost" and 127.0.0.1 signed by
# it, one for another name signed by it, and one for "localhost" signed by a CA nobody trusts.
set -euo pipefail
cd "$(dirname "$0")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
days=36500
ca() {  # ca NAME SUBJECT
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/$1.key" -out "$2" -days $days \
    -subj "/CN=$3" -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
}
leaf() {  # leaf OUT CA_CERT CA_KEY SAN
  openssl req -newkey rsa:2048 -nodes -keyout "$1.key" -out "$work/$1.csr" -subj "/CN=Orvane test sink" 2>/dev/null
  printf 'subjectAltName=%s\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n' "$4" >"$work/$1.ext"
  openssl x509 -req -in "$work/$1.csr" -CA "$2" -CAkey "$3" -CAcreateserial -CAserial "$work/serial" -days $days \
    -extfile "$work/$1.ext" -out "$1.pem" 2>/dev/null
}
ca trusted trusted_ca.pem "Orvane Test Mail CA"
ca untrusted "$work/untrusted_ca.pem" "Orvane Untrusted Mail CA"
leaf localhost trusted_ca.pem "$work/trusted.key" "DNS:localhost,IP:127.0.0.1"
leaf wrongname trusted_ca.pem "$work/trusted.key" "DNS:mail.other.example"
leaf untrusted "$work/untrusted_ca.pem" "$work/untrusted.key" "DNS:localhost,IP:127.0.0.1"
