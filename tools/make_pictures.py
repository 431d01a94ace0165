#!/usr/bin/python3
"""Makes the bundled pictures: a photograph of each ballpark in STADIUM.TXT, seen from the
park's own camera, and a logo for each sample team.

Each photograph is drawn with the mapping the game uses to place its fielders on the picture
(the fielders' projection of the field diagram), so that a fielder's name lands on his spot in
the photo. The picture covers the console from row 6 to the second-last row of a 102 x 44
console, the size the game opens on a large terminal.

Usage: tools/make_pictures.py [DATA_FOLDER]   (needs python3-numpy and python3-pil; the
bundled pictures in data/ were made with it and are committed with it)
"""
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

ROWS, COLS = 44, 102
WIDTH, HEIGHT = 512, 256  # stored size; the game stretches every photo to its canvas
K = 0.8

# Per park: grass, darker grass, infield dirt, outfield wall, stands, sky top, sky horizon.
PALETTES = {
    'fieldpic1.jpg': ((58, 140, 60), (46, 118, 50), (176, 122, 78), (24, 70, 40), (120, 30, 36), (60, 110, 190), (170, 200, 230)),
    'harborpk.jpg': ((58, 140, 60), (46, 118, 50), (176, 122, 78), (24, 70, 40), (120, 30, 36), (60, 110, 190), (170, 200, 230)),
    'cedarfld.jpg': ((70, 150, 56), (56, 128, 46), (160, 104, 64), (70, 46, 30), (90, 60, 40), (90, 130, 200), (200, 210, 220)),
    'granitey.jpg': ((64, 134, 70), (52, 114, 58), (150, 120, 100), (90, 90, 96), (110, 110, 120), (50, 90, 170), (160, 180, 210)),
    'riverbnd.jpg': ((52, 146, 72), (40, 124, 60), (186, 134, 90), (20, 60, 90), (30, 70, 130), (70, 120, 200), (190, 215, 235)),
    'summitpk.jpg': ((76, 150, 64), (62, 130, 54), (170, 116, 70), (60, 60, 60), (140, 130, 110), (40, 80, 160), (200, 220, 240)),
    'lakeport.bmp': ((60, 138, 66), (48, 116, 54), (180, 128, 84), (30, 50, 80), (200, 200, 190), (90, 140, 210), (210, 225, 240)),
    'pinehol.jpg': ((48, 128, 52), (38, 106, 42), (150, 100, 62), (24, 56, 30), (30, 80, 36), (80, 120, 180), (180, 200, 210)),
}


def read_parks(path):
    parks = []
    for line in open(path, encoding='latin-1'):
        line = line.rstrip('\r\n')
        if not line.strip() or line.startswith('*'):
            continue
        name = line[0:20].strip()
        cam = [int(round(float(line[20 + 6 * i:26 + 6 * i]))) for i in range(5)]
        parks.append((name, cam))
    return parks


def ground_points(cam):
    """For every pixel: the ground point (x, y) the game's projection puts there, and where
    the pixel looks above the horizon."""
    cam_x, cam_y, cam_z, pitch, yaw = cam
    p = 0.01745 * pitch
    w = 0.01745 * yaw
    px = (np.arange(WIDTH) + 0.5) / WIDTH
    py = (np.arange(HEIGHT) + 0.5) / HEIGHT
    # Console column and row, with the cells' centres at whole numbers.
    col = 0.5 + px * COLS
    row = 5.5 + py * (ROWS - 6)
    centre_row = 5 + (ROWS - 6) // 2
    centre_col = COLS // 2
    v = np.arctan((row - centre_row) / (K * ROWS))
    u = np.arctan((col - centre_col) / (K * 0.85 * COLS))
    e = v - p                             # angle below the horizon
    b = u - w
    E, B = np.meshgrid(e, b, indexing='ij')
    sky = E <= 0.004
    d = cam_z / np.tan(np.where(sky, 0.004, E))
    dy = d * np.tan(B)
    y = cam_y - dy
    dx2 = np.maximum(d * d - dy * dy, 0.0)
    x = cam_x + np.sqrt(dx2)
    return x, y, sky, E


def park_photo(name, cam, palette, rng):
    grass, grass2, dirt, wall, stands, sky_top, sky_low = [np.array(c, dtype=float) for c in palette]
    x, y, sky, e = ground_points(cam)
    r = np.hypot(x, y)
    theta = np.arctan2(y, x)
    fence = 330 + 70 * np.cos(2 * np.clip(theta, -math.pi / 4, math.pi / 4))
    fair = x >= np.abs(y)
    img = np.zeros(x.shape + (3,))
    # Grass with mowing stripes.
    stripe = (np.floor((x + 400) / 24) % 2) == 0
    img[:] = np.where(stripe[..., None], grass, grass2)
    # Foul ground near the lines is grass too; farther out the stands begin.
    line_dist = np.minimum(np.abs(x - y), np.abs(x + y)) / math.sqrt(2)
    foul_stands = (~fair) & ((line_dist > 55) | (r > fence))
    # Warning track and the wall.
    track = fair & (r > fence - 14) & (r <= fence)
    img[track] = dirt * 0.9
    beyond = fair & (r > fence)
    img[beyond & (r <= fence + 10)] = wall
    crowd = (beyond & (r > fence + 10)) | foul_stands
    noise = rng.uniform(0.6, 1.3, size=x.shape)
    img[crowd] = stands * noise[crowd][:, None]
    # Infield: dirt arc around the mound, grass inside the base paths, the mound, home.
    mound_r = np.hypot(x - 60.5, y)
    u = (x + y) / math.sqrt(2)
    v = (x - y) / math.sqrt(2)
    infield = fair & (mound_r < 95) & (r < 160)
    img[infield] = dirt
    inner = (u > 4) & (u < 86) & (v > 4) & (v < 86)
    img[inner] = grass
    img[mound_r < 9] = dirt
    img[r < 13] = dirt
    # Bases and the plate.
    for bx, by in ((63.6, 63.6), (127.3, 0.0), (63.6, -63.6)):
        img[(np.abs(x - bx) < 1.8) & (np.abs(y - by) < 1.8)] = (245, 245, 245)
    img[(np.abs(x) < 1.4) & (np.abs(y) < 1.4)] = (245, 245, 245)
    # Foul lines up to the wall.
    on_line = (line_dist < 0.6) & (x > 0) & (r <= fence)
    img[on_line] = (240, 240, 240)
    # Sky with a haze at the horizon, over everything above it.
    rows = np.linspace(0, 1, x.shape[0])[:, None, None]
    sky_colour = sky_top * (1 - rows) + sky_low * rows
    img = np.where(sky[..., None], np.broadcast_to(sky_colour, img.shape), img)
    # A little grain, as in a photograph.
    img = img * rng.uniform(0.94, 1.06, size=x.shape)[..., None]
    return Image.fromarray(np.clip(img, 0, 255).astype(np.uint8), 'RGB')


def logo(initials, colour):
    im = Image.new('RGB', (48, 32), (20, 20, 28))
    draw = ImageDraw.Draw(im)
    draw.rounded_rectangle((1, 1, 46, 30), radius=7, fill=colour, outline=(250, 250, 250), width=2)
    font = ImageFont.truetype('/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf', 16)
    box = draw.textbbox((0, 0), initials, font=font)
    draw.text(((48 - (box[2] - box[0])) / 2 - box[0], (32 - (box[3] - box[1])) / 2 - box[1]),
              initials, font=font, fill=(255, 255, 255))
    return im


TEAMS = {
    'BAYSIDE': ('BS', (30, 90, 170)), 'CEDAR': ('CF', (20, 110, 60)), 'GRANITE': ('GB', (100, 100, 110)),
    'HARBOR': ('HC', (30, 60, 160)), 'IRONTON': ('IR', (150, 40, 40)), 'LAKEPORT': ('LP', (20, 120, 150)),
    'NORTHGAT': ('NG', (90, 40, 130)), 'PINEHOLW': ('PH', (30, 90, 40)), 'REDFIELD': ('RF', (190, 30, 30)),
    'RIVERTON': ('RV', (40, 90, 140)), 'SUMMIT': ('SM', (170, 110, 20)), 'WESTBRK': ('WB', (120, 70, 30)),
}


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else 'data'
    rng = np.random.default_rng(23)
    for name, cam in read_parks(os.path.join(data, 'STADIUM.TXT')):
        image = park_photo(name, cam, PALETTES[name], rng)
        out = os.path.join(data, name)
        if name.lower().endswith('.bmp'):
            image.resize((256, 128), Image.LANCZOS).convert('P', palette=Image.ADAPTIVE, colors=128).save(out)
        else:
            image.save(out, quality=72, optimize=True)
    os.makedirs(os.path.join(data, 'logos'), exist_ok=True)
    for team, (initials, colour) in TEAMS.items():
        logo(initials, colour).save(os.path.join(data, 'logos', team.lower() + '.png'), optimize=True)


if __name__ == '__main__':
    main()
