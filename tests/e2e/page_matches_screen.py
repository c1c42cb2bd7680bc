#!/usr/bin/env python3
"""Whether a printed page (rendered to PPM) shows the screen's picture.

The picture lies somewhere on the page, scaled: it is found by the black line
that runs across its whole width at picture row LINE_Y. Then every inked
(non-white) screen pixel below the header (whose buttons are never printed)
is looked up on the page; nearly all must show the same colour.
Usage: page_matches_screen.py page.ppm screen.ppm
"""
import sys

LINE_Y = 108       # the statistics screen's rule under its header
FIRST_ROW = 112    # compared from here down
TOLERANCE = 48     # per channel
NEEDED = 0.95      # of the screen's inked pixels


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", path
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height * 3]


def pixel(image, x, y):
    width, _, data = image
    i = (y * width + x) * 3
    return data[i], data[i + 1], data[i + 2]


def close(a, b):
    return all(abs(p - q) <= TOLERANCE for p, q in zip(a, b))


def dark(rgb):
    return max(rgb) < 80


def find_line(page):
    """The longest run of dark pixels in any row: (row, left, right)."""
    width, height, _ = page
    best = (0, 0, -1)
    # The picture sits at the top of the page.
    for y in range(height * 2 // 3):
        run_start = None
        for x in range(width + 1):
            if x < width and dark(pixel(page, x, y)):
                if run_start is None:
                    run_start = x
            elif run_start is not None:
                if x - 1 - run_start > best[2] - best[1]:
                    best = (y, run_start, x - 1)
                run_start = None
    return best


def main():
    page, screen = read_ppm(sys.argv[1]), read_ppm(sys.argv[2])
    row, left, right = find_line(page)
    scale = (right - left + 1) / screen[0]
    if scale <= 0.2:
        print("no picture on the page")
        return 1
    # The rule may be more than one page row thick: take its top.
    while row > 0 and dark(pixel(page, (left + right) // 2, row - 1)):
        row -= 1
    top = row - (LINE_Y - 1) * scale
    inked = matched = 0
    for y in range(FIRST_ROW, screen[1]):
        for x in range(screen[0]):
            wanted = pixel(screen, x, y)
            if min(wanted) > 235:
                continue
            inked += 1
            px = int(left + (x + 0.5) * scale)
            py = int(top + (y + 0.5) * scale)
            # A page pixel or one of its neighbours: the placing is exact only
            # to a pixel.
            if any(close(wanted, pixel(page, min(max(px + dx, 0), page[0] - 1),
                                       min(max(py + dy, 0), page[1] - 1)))
                   for dx in (0, -1, 1) for dy in (0, -1, 1)):
                matched += 1
    share = matched / inked if inked else 0
    print(f"picture at ({left}, {top:.1f}) scaled {scale:.3f}; "
          f"{matched} of {inked} inked pixels match ({share:.1%})")
    return 0 if inked > 1000 and share >= NEEDED else 1


sys.exit(main())
