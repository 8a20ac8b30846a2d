#!/usr/bin/python3
# A loopback FTP server for the PRM recovery tests.
#   ftp_server.py <folder> <user> <behaviour>
# The password comes as the first line of standard input; the listening port goes to standard
# output as soon as the server listens. Behaviours:
#   store       stores what it is given
#   readonly    accepts the login, refuses every store
#   nopassive   refuses passive mode (PASV and EPSV), so only active mode works
#   nodata      refuses every data connection: passive mode and active mode (PORT and EPRT)
#   stall       takes the data but never confirms the stored file
#   unconfirmed takes the data and answers the store with an error
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    folder, user, behaviour = sys.argv[1:4]
    password = sys.stdin.readline().rstrip("\n")

    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, folder, perm="elr" if behaviour == "readonly" else "elradfmw")

    class Handler(FTPHandler):
        def ftp_PASV(self, line):
            if behaviour in ("nopassive", "nodata"):
                self.respond("502 Passive mode not offered.")
            else:
                FTPHandler.ftp_PASV(self, line)

        def ftp_EPSV(self, line):
            if behaviour in ("nopassive", "nodata"):
                self.respond("502 Passive mode not offered.")
            else:
                FTPHandler.ftp_EPSV(self, line)

        def ftp_PORT(self, line):
            if behaviour == "nodata":
                self.respond("502 Active mode not offered.")
            else:
                FTPHandler.ftp_PORT(self, line)

        def ftp_EPRT(self, line):
            if behaviour == "nodata":
                self.respond("502 Active mode not offered.")
            else:
                FTPHandler.ftp_EPRT(self, line)

        def respond(self, resp, logfun=None):
            if resp.startswith("226"):
                if behaviour == "stall":
                    return
                if behaviour == "unconfirmed":
                    resp = "451 Requested action aborted: local error in processing."
            if logfun is None:
                FTPHandler.respond(self, resp)
            else:
                FTPHandler.respond(self, resp, logfun)

    Handler.authorizer = authorizer
    Handler.permit_foreign_addresses = True
    Handler.auth_failed_timeout = 0  # answer a refused login at once
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
