#!/usr/bin/env python3
"""A small SMTP sink on loopback for the mail kit's tests.

`smtp_sink.py start --folder F --certs C` starts it in the background and returns once it
listens; `smtp_sink.py stop --folder F` ends it. It listens on free ports of 127.0.0.1, one per
kind of server, and writes them to F/sink.ini with the one user name and password it accepts:

  starttls   offers STARTTLS with a certificate for "localhost" and 127.0.0.1 from the test CA
             (F/trusted_ca.pem, which the tests trust); offers AUTH only once encrypted
  implicit   the same certificate, TLS from the first byte
  untrusted  offers STARTTLS with a "localhost" certificate from a CA nobody trusts
  wrongname  offers STARTTLS with a test-CA certificate for "mail.other.example"
  plain      offers no STARTTLS, but offers AUTH in the clear (a client must not take it)

Each message received is written to F/msg-N.txt as key=value lines (newlines in a value as
"\\n", an attachment as name:hex). F/events-KIND.txt gets a line for each connection, TLS
upgrade, sign-in and message, and "password-in-clear" or "auth-before-tls" when a client
breaks the rules.
"""
import argparse
import base64
import email
import email.policy
import os
import shutil
import signal
import socket
import ssl
import sys
import threading
import time

USER = "mary"
PASSWORD = "Sink-pass-7"
# kind: (TLS: "starttls", "implicit" or None, certificate file stem)
KINDS = {
    "starttls": ("starttls", "localhost"),
    "implicit": ("implicit", "localhost"),
    "untrusted": ("starttls", "untrusted"),
    "wrongname": ("starttls", "wrongname"),
    "plain": (None, None),
}
LIFETIME_SECONDS = 3600  # a sink left behind ends by itself


class Sink:
    def __init__(self, folder, certs):
        self.folder = folder
        self.certs = certs
        self.lock = threading.Lock()
        self.count = 0

    def context(self, stem):
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.minimum_version = ssl.TLSVersion.TLSv1_2
        context.load_cert_chain(os.path.join(self.certs, stem + ".pem"),
                                os.path.join(self.certs, stem + ".key"))
        return context

    def event(self, kind, text):
        with self.lock:
            with open(os.path.join(self.folder, "events-%s.txt" % kind), "a") as out:
                out.write(text + "\n")

    def store(self, fields):
        with self.lock:
            self.count += 1
            name = os.path.join(self.folder, "msg-%d.txt" % self.count)
            with open(name + ".part", "w", encoding="utf-8") as out:
                for key, value in fields:
                    out.write("%s=%s\n" % (key, value.replace("\\", "\\\\").replace("\n", "\\n")))
            os.replace(name + ".part", name)
            return self.count


class Session:
    def __init__(self, sink, kind, connection):
        self.sink = sink
        self.kind = kind
        self.tls_mode, self.stem = KINDS[kind]
        self.socket = connection
        self.buffer = b""
        self.encrypted = False
        self.user = ""

    def upgrade(self):
        self.socket = self.sink.context(self.stem).wrap_socket(self.socket, server_side=True)
        self.encrypted = True
        self.sink.event(self.kind, "tls")

    def send(self, text):
        self.socket.sendall(text.encode("ascii") + b"\r\n")

    def line(self):
        while b"\r\n" not in self.buffer:
            data = self.socket.recv(65536)
            if not data:
                return None
            self.buffer += data
        line, self.buffer = self.buffer.split(b"\r\n", 1)
        self.check_secret(line)
        return line

    def check_secret(self, line):
        """Notes a password that arrives unencrypted, whether plain or in base64."""
        if self.encrypted:
            return
        texts = [line]
        for word in line.split():
            try:
                texts.append(base64.b64decode(word, validate=True))
            except ValueError:
                pass
        if any(PASSWORD.encode() in text for text in texts):
            self.sink.event(self.kind, "password-in-clear")

    def run(self):
        self.sink.event(self.kind, "connect")
        if self.tls_mode == "implicit":
            self.upgrade()
        self.send("220 localhost test sink ready")
        sender, recipients = "", []
        while True:
            raw = self.line()
            if raw is None:
                return
            text = raw.decode("latin-1")
            verb = text.split(" ", 1)[0].upper()
            if verb in ("EHLO", "HELO"):
                self.ehlo()
            elif verb == "STARTTLS" and self.tls_mode == "starttls" and not self.encrypted:
                self.send("220 go ahead")
                self.buffer = b""
                self.upgrade()
            elif verb == "AUTH":
                self.auth(text)
            elif verb == "MAIL":
                sender, recipients = text[10:].strip().strip("<>"), []
                self.send("250 sender ok")
            elif verb == "RCPT":
                recipients.append(text[8:].strip().strip("<>"))
                self.send("250 recipient ok")
            elif verb == "DATA":
                self.send("354 end with a dot")
                number = self.receive(sender, recipients)
                self.send("250 queued as %d" % number)
            elif verb == "QUIT":
                self.send("221 bye")
                return
            elif verb in ("RSET", "NOOP"):
                self.send("250 ok")
            else:
                self.send("502 not here")

    def ehlo(self):
        lines = ["localhost"]
        if self.tls_mode == "starttls" and not self.encrypted:
            lines.append("STARTTLS")
        if self.encrypted or self.tls_mode is None:
            lines.append("AUTH PLAIN LOGIN")
        lines.append("8BITMIME")
        for i, line in enumerate(lines):
            self.send("250%s%s" % (" " if i == len(lines) - 1 else "-", line))

    def auth(self, text):
        if not self.encrypted:
            self.sink.event(self.kind, "auth-before-tls")
        words = text.split()
        mechanism = words[1].upper() if len(words) > 1 else ""
        user = password = ""
        try:
            if mechanism == "PLAIN":
                token = words[2] if len(words) > 2 else self.prompt("")
                _, user, password = base64.b64decode(token).decode("latin-1").split("\0")
            elif mechanism == "LOGIN":
                user = base64.b64decode(self.prompt("VXNlcm5hbWU6")).decode("latin-1")
                password = base64.b64decode(self.prompt("UGFzc3dvcmQ6")).decode("latin-1")
        except (ValueError, TypeError):
            pass
        if self.encrypted and user == USER and password == PASSWORD:
            self.user = user
            self.sink.event(self.kind, "auth %s %s" % (mechanism, user))
            self.send("235 signed in")
        else:
            self.sink.event(self.kind, "auth-refused %s" % mechanism)
            self.send("535 refused")

    def prompt(self, challenge):
        self.send("334 " + challenge)
        answer = self.line()
        return answer.decode("latin-1") if answer is not None else ""

    def receive(self, sender, recipients):
        lines = []
        while True:
            raw = self.line()
            if raw is None or raw == b".":
                break
            lines.append(raw[1:] if raw.startswith(b".") else raw)
        data = b"\r\n".join(lines) + b"\r\n"
        message = email.message_from_bytes(data, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        # The text as its writer had it: LF line ends, without the line end that closes it.
        text = body.get_content().replace("\r\n", "\n") if body is not None else ""
        text = text[:-1] if text.endswith("\n") else text
        fields = [("kind", self.kind), ("tls", "1" if self.encrypted else "0"),
                  ("auth", self.user), ("mail_from", sender), ("rcpt_to", ",".join(recipients)),
                  ("from", str(message["From"] or "")), ("to", str(message["To"] or "")),
                  ("subject", str(message["Subject"] or "")),
                  ("has_date", "1" if message["Date"] else "0"),
                  ("body", text)]
        for part in message.iter_attachments():
            content = part.get_payload(decode=True) or b""
            fields.append(("attachment", "%s:%s" % (part.get_filename(), content.hex())))
        number = self.sink.store(fields)
        self.sink.event(self.kind, "message %d" % number)
        return number


def serve(sink, kind, listener):
    while True:
        connection, _ = listener.accept()
        connection.settimeout(30)

        def talk(connection=connection):
            try:
                Session(sink, kind, connection).run()
            except (OSError, ssl.SSLError) as error:
                sink.event(kind, "closed: %s" % error.__class__.__name__)
            finally:
                connection.close()

        threading.Thread(target=talk, daemon=True).start()


def run(folder, certs):
    sink = Sink(folder, certs)
    ports = {}
    for kind in KINDS:
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.bind(("127.0.0.1", 0))
        listener.listen(16)
        ports[kind] = listener.getsockname()[1]
        threading.Thread(target=serve, args=(sink, kind, listener), daemon=True).start()
    shutil.copyfile(os.path.join(certs, "trusted_ca.pem"), os.path.join(folder, "trusted_ca.pem"))
    info = os.path.join(folder, "sink.ini")
    with open(info + ".part", "w") as out:
        out.write("[sink]\r\npid=%d\r\nuser=%s\r\npassword=%s\r\n[ports]\r\n" %
                  (os.getpid(), USER, PASSWORD))
        for kind, port in ports.items():
            out.write("%s=%d\r\n" % (kind, port))
    os.replace(info + ".part", info)
    time.sleep(LIFETIME_SECONDS)


def read_pid(folder):
    try:
        with open(os.path.join(folder, "sink.ini")) as info:
            for line in info:
                if line.startswith("pid="):
                    return int(line[4:])
    except (OSError, ValueError):
        pass
    return None


def stop(folder):
    pid = read_pid(folder)
    if pid is None:
        return
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    os.remove(os.path.join(folder, "sink.ini"))


def start(folder, certs):
    stop(folder)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    if os.fork() == 0:
        # The sink must not hold the caller's output open, or ctest would wait for it.
        os.setsid()
        log = os.open(os.path.join(folder, "sink.log"), os.O_WRONLY | os.O_CREAT, 0o644)
        null = os.open(os.devnull, os.O_RDONLY)
        os.dup2(null, 0)
        os.dup2(log, 1)
        os.dup2(log, 2)
        try:
            run(folder, certs)
        finally:
            os._exit(0)
    for _ in range(200):
        if read_pid(folder):
            return 0
        time.sleep(0.05)
    print("smtp_sink: did not start; see %s/sink.log" % folder, file=sys.stderr)
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("action", choices=("start", "stop"))
    parser.add_argument("--folder", required=True)
    parser.add_argument("--certs", default=os.path.join(os.path.dirname(__file__), "certs"))
    args = parser.parse_args()
    if args.action == "start":
        return start(os.path.abspath(args.folder), os.path.abspath(args.certs))
    stop(os.path.abspath(args.folder))
    return 0


if __name__ == "__main__":
    sys.exit(main())
