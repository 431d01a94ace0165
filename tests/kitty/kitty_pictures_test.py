#!/usr/bin/python3
"""The game in a real terminal that shows pictures: kitty on a virtual X server, the program
inside at 102 x 44 playing a computer-managed game. Screenshots are checked pixel by pixel:
the park photograph shows in the picture area, a fielder's name stands in its text hole at
the cell his camera projection gives, the photo credit is drawn, a full-screen text page (the box
score) takes the picture away, and the park picker brings another park's photograph. Before the
game, the title screen and the main menu stand on the title photograph.

Usage: kitty_pictures_test.py PROGRAM SOURCE_DIR. Exits 77 (skipped) only when kitty, Xvfb or
the Python imaging library is not installed.
"""
import math
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
ROWS, COLS = 44, 102
BACKGROUND = (16, 32, 48)  # the terminal's own background colour, set on its command line


def skip(why):
    print('SKIPPED: ' + why + ' (tools/setup.sh installs it)')
    sys.exit(SKIPPED)


for program in ('kitty', 'Xvfb'):
    if shutil.which(program) is None:
        skip(program + ' is not installed')
try:
    from PIL import ImageGrab
except ImportError:
    skip('python3-pil is not installed')

failures = []


def check(ok, what):
    print(('ok   ' if ok else 'FAIL ') + what)
    if not ok:
        failures.append(what)


def fielder_cell(position, cam):
    """The console cell where the game puts a fielder's label (its camera projection)."""
    field_x = [0, 58, -3, 73, 128, 73, 128, 250, 350, 250]
    field_y = [0, -10, -3, 53, 32, -63, -38, -150, -15, 150]
    cam_x, cam_y, cam_z, pitch, yaw = cam
    x, y = field_x[position], field_y[position]
    dx, dy = cam_x - x, cam_y - y
    d = math.hypot(dx, dy)
    v = 0.01745 * pitch + math.atan(cam_z / d)
    u = 0.01745 * yaw + math.atan(dy / d)
    vertical = -math.tan(v) * 0.8 * ROWS
    horizontal = -math.tan(u) * 0.8 * 0.85 * COLS
    col = min(max(COLS // 2 + horizontal, 1), COLS)
    row = min(max(5 + (ROWS - 6) // 2 - vertical, 6), ROWS - 1)
    return round(row), round(col)


class Screen:
    """A screenshot of the terminal window and its cells."""

    def __init__(self, display):
        self.image = ImageGrab.grab(xdisplay=display).convert('RGB')
        self.px = self.image.load()
        w, h = self.image.size
        # The window is the region around the top-left corner in the terminal's colours.
        right = next((x for x in range(w - 1, -1, -1) if self.px[x, 0] == BACKGROUND), -1)
        bottom = next((y for y in range(h - 1, -1, -1) if self.px[0, y] == BACKGROUND), -1)
        self.cell_w = (right + 1) / COLS
        self.cell_h = (bottom + 1) / ROWS

    def cell_pixels(self, row, col, cols=1):
        x0, y0 = int((col - 1) * self.cell_w), int((row - 1) * self.cell_h)
        x1, y1 = int((col - 1 + cols) * self.cell_w), int(row * self.cell_h)
        return [self.px[x, y] for y in range(y0, y1) for x in range(x0, x1)]

    def area_pixels(self, top, left, bottom, right, step=3):
        x0, y0 = int((left - 1) * self.cell_w), int((top - 1) * self.cell_h)
        x1, y1 = int(right * self.cell_w), int(bottom * self.cell_h)
        return [self.px[x, y] for y in range(y0, y1, step) for x in range(x0, x1, step)]


def grass(p):
    return p[1] > p[0] + 25 and p[1] > p[2] + 25


def share(pixels, test):
    return sum(1 for p in pixels if test(p)) / max(1, len(pixels))


def wait_for(display, test, seconds):
    deadline = time.time() + seconds
    shot = None
    while True:
        try:
            shot = Screen(display)
            if shot.cell_w > 0 and test(shot):
                return shot, True
        except OSError:
            pass  # the server is busy starting or answering another client: look again
        if time.time() > deadline:
            return shot, False
        time.sleep(0.5)


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1280x1024x24',
                             '-nolisten', 'tcp'], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(write_end)
    number = b''
    if select.select([read_end], [], [], 60)[0]:
        number = os.read(read_end, 32).strip()
    os.close(read_end)
    if not number:
        xvfb.kill()
        print('FAIL the virtual X server did not start')
        sys.exit(1)
    display = ':' + number.decode()
    # Ready once a screenshot can be taken (a busy machine can take a while).
    for _ in range(120):
        try:
            ImageGrab.grab(xdisplay=display)
            return xvfb, display
        except OSError:
            time.sleep(0.5)
    xvfb.kill()
    print('FAIL the virtual X server on ' + display + ' took no screenshot within a minute')
    sys.exit(1)


def main():
    program, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    home = tempfile.mkdtemp(prefix='corv_kitty_')
    shutil.copytree(os.path.join(source, 'data'), home, dirs_exist_ok=True)
    xvfb, display = start_xvfb()
    socket = os.path.join(home, '.kitty')
    env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE='1', LANG='C.UTF-8')
    env.pop('TMUX', None)
    env.pop('WAYLAND_DISPLAY', None)

    def start(args):
        return subprocess.Popen(
            ['kitty', '--config', 'NONE', '-o', 'initial_window_width=102c', '-o', 'initial_window_height=44c',
             '-o', 'remember_window_size=no', '-o', 'window_padding_width=0', '-o', 'background=#102030',
             '-o', 'allow_remote_control=yes', '-o', 'confirm_os_window_close=0', '-o', 'font_size=10',
             '--listen-on', 'unix:' + socket, '--', program] + args,
            cwd=home, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)

    def send(text):
        subprocess.run(['kitty', '@', '--to', 'unix:' + socket, 'send-text', text], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)

    def screen_text():
        return subprocess.run(['kitty', '@', '--to', 'unix:' + socket, 'get-text'], env=env, capture_output=True,
                              text=True, timeout=20).stdout

    def stop(proc):
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)

    def save(shot, name):
        if shot is None:
            print('FAIL no screenshot could be taken')
            sys.exit(1)
        shot.image.save(os.path.join(home, name))

    def mean(pixels):
        n = max(1, len(pixels))
        return [sum(p[k] for p in pixels) / n for k in range(3)]

    kitty = None
    try:
        # The title screen over the title photograph, then the main menu over it.
        kitty = start([])
        shot, titled = wait_for(display, lambda s: share(s.area_pixels(36, 20, 42, 80), grass) > 0.3, 60)
        save(shot, 'title.png')
        check(titled, 'the title photograph shows around the title box')
        check(share(shot.area_pixels(14, 30, 30, 70), grass) < 0.02, 'the title box stands in its hole')
        send('x')
        shot, menu = wait_for(display, lambda s: share(s.area_pixels(12, 30, 32, 70), grass) < 0.02 and
                              share(s.area_pixels(36, 2, 42, 20), grass) > 0.3, 30)
        save(shot, 'menu.png')
        check(titled and menu, 'the main menu stands on the title photograph')
        send('q')
        try:
            kitty.wait(timeout=30)
        except subprocess.TimeoutExpired:
            check(False, 'the program ends on "q" in the main menu')
        stop(kitty)

        # A game: the park photograph behind the game screen.
        kitty = start(['/V:HARBOR', '/H:REDFIELD', '/VAM:Y', '/HAM:Y', '/DEL:2', '/S:N'])
        shot, shown = wait_for(display, lambda s: share(s.area_pixels(15, 20, 30, 80), grass) > 0.3, 90)
        save(shot, 'game.png')
        check(shown, 'the park photograph shows behind the game screen')
        check(share(shot.area_pixels(1, 1, 5, COLS), grass) == 0, 'no photograph over the line score (rows 1-5)')
        # The fielders come out once the first batter is up. The default park (the title photo's
        # park) has its camera in STADIUM.TXT.
        row, col = fielder_cell(8, (-100, 0, 70, -10, 0))

        def name_in_hole(screen):
            label = screen.cell_pixels(row, col, 3)
            common = max(set(label), key=label.count)
            return not grass(common) and label.count(common) > 0.4 * len(label) and len(set(label)) > 2

        shot, named = wait_for(display, name_in_hole, 60)
        save(shot, 'fielders.png')
        check(named, 'the centre fielder\'s name stands in its hole at row %d, column %d' % (row, col))
        credit = shot.area_pixels(ROWS - 1, 2, ROWS - 1, 40, step=1)
        check(share(credit, lambda p: p[0] > 190 and p[1] > 185 and p[2] < p[0] - 12) > 0.02,
              'the photo credit is drawn on the last picture row')
        stands = mean(shot.area_pixels(14, 5, 18, 97))
        # The box score is a full-screen text page: the picture goes away, and comes back after.
        send('B')
        shot, gone = wait_for(display, lambda s: share(s.area_pixels(6, 1, ROWS - 1, COLS), grass) < 0.001, 30)
        save(shot, 'text_page.png')
        check(shown and gone, 'a full-screen text page takes the photograph away')
        page = shot.area_pixels(6, 1, ROWS - 1, COLS, step=2)
        check(share(page, lambda p: p != BACKGROUND) > 0.2, 'the text page is drawn where the photograph was')
        send('\x1b')
        shot, back = wait_for(display, lambda s: share(s.area_pixels(32, 30, 42, 70), grass) > 0.3, 30)
        check(back, 'the photograph comes back with the game screen')
        # The park picker: "Change Background" in the options (the sixth answer of the form).
        send('O')
        time.sleep(3)
        send('\t\t\t\t\tY\x1b')
        shot, picker = wait_for(display, lambda s: share(s.area_pixels(14, 20, 29, 80), grass) < 0.02 and
                                share(s.area_pixels(34, 30, 42, 70), grass) > 0.3, 30)
        save(shot, 'picker.png')
        check(picker and 'Where ya wanna go today?' in screen_text(),
              'the park picker stands in its hole over the photograph')
        # The fourth entry: the park after the two of Harbor City, picked key by key as a person
        # would.
        for key in ('\x1b[B', '\x1b[B', '\x1b[B'):
            time.sleep(0.7)
            send(key)
        # Enter, again if the picker is still up after a while (a key the program had not
        # taken yet when it discarded typed-ahead keys).
        for _ in range(3):
            time.sleep(0.7)
            send('\r')
            deadline = time.time() + 8
            while time.time() < deadline and 'Where ya wanna go' in screen_text():
                time.sleep(0.5)
            if 'Where ya wanna go' not in screen_text():
                break

        def other_park(screen):
            # The picker is gone from the terminal's cells and the stands behind the outfield
            # have another colour.
            now = mean(screen.area_pixels(14, 5, 18, 97))
            return 'Where ya wanna go' not in screen_text() and sum(abs(a - b) for a, b in zip(now, stands)) > 25

        shot, moved = wait_for(display, other_park, 60)
        save(shot, 'other_park.png')
        check(moved, 'the chosen park\'s photograph replaces the first one')
    finally:
        for proc in (kitty, xvfb):
            if proc is not None:
                stop(proc)
    if failures:
        print('screenshots kept in ' + home)
        sys.exit(1)
    shutil.rmtree(home, ignore_errors=True)
    print('the picture checks in kitty passed')


if __name__ == '__main__':
    main()
