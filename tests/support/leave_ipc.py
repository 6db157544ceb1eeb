"""Makes a System V shared-memory segment and a semaphore set and ends without removing them, as a
killed program does; prints their IDs. With a file name, notes this process in it the way the tests
note the programs they start ("<pid> <started> <ended>").
Usage: leave_ipc.py [notes file]"""
import ctypes
import os
import sys
import time

IPC_PRIVATE, IPC_CREAT, SETVAL = 0, 0o1000, 16

started = int(time.time())
libc = ctypes.CDLL(None, use_errno=True)
segment = libc.shmget(IPC_PRIVATE, 4096, IPC_CREAT | 0o600)
semaphores = libc.semget(IPC_PRIVATE, 1, IPC_CREAT | 0o600)
# Setting the value makes this process the semaphore's last user, as a program's first lock does.
if segment < 0 or semaphores < 0 or libc.semctl(semaphores, 0, SETVAL, 1) < 0:
    sys.exit(f"no System V objects: {os.strerror(ctypes.get_errno())}")
if len(sys.argv) > 1:
    with open(sys.argv[1], "a") as notes:
        notes.write(f"{os.getpid()} {started} {int(time.time()) + 1}\n")
print(segment, semaphores)
