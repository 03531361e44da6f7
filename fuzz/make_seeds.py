#!/usr/bin/env python3
"""Writes the tiny hand-made seeds of the fuzz corpora (fuzz/corpus/<reader>/w_*).

Run once from the repository root when the seeds should change; the build does
not run it. The other seeds are unchanged copies of files made by other tools
(see fuzz/corpus/README.md).
"""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def put(reader, name, data):
    os.makedirs(os.path.join(ROOT, reader), exist_ok=True)
    with open(os.path.join(ROOT, reader, "w_" + name), "wb") as f:
        f.write(data)


# --- BMP ---------------------------------------------------------------------
def bmp(header_size, w, h, bpp, comp, masks, pixels, palette=()):
    info = struct.pack("<IiiHHIIiiII", header_size, w, h, 1, bpp, comp, len(pixels), 2835, 2835,
                       len(palette), 0)
    if header_size > 40:
        info += struct.pack("<4I", *(list(masks) + [0] * (4 - len(masks))))
        info += bytes(header_size - 56)
    else:
        info += b"".join(struct.pack("<I", m) for m in masks)
    info += b"".join(struct.pack("<I", c) for c in palette)
    offset = 14 + len(info)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + pixels


put("bmp", "565.bmp", bmp(40, 3, 2, 16, 3, [0xF800, 0x07E0, 0x001F],
                         struct.pack("<3H", 0xF800, 0x07E0, 0x001F) + b"\0\0" +
                         struct.pack("<3H", 0xFFFF, 0x0000, 0x8410) + b"\0\0"))
put("bmp", "v5_alpha.bmp", bmp(124, 2, 2, 32, 3, [0xFF0000, 0xFF00, 0xFF, 0xFF000000],
                              bytes([10, 20, 30, 128, 1, 2, 3, 255, 0, 0, 0, 0, 255, 255, 255, 64])))
put("bmp", "alphabitfields.bmp", bmp(40, 1, 1, 32, 6, [0xFF0000, 0xFF00, 0xFF, 0xFF000000],
                                    bytes([10, 20, 30, 40])))
put("bmp", "topdown24.bmp", bmp(40, 2, -2, 24, 0, [], bytes([255, 0, 0, 0, 255, 0, 0, 0,
                                                              0, 0, 255, 9, 9, 9, 0, 0])))
put("bmp", "rle4_delta.bmp", bmp(40, 8, 3, 4, 2, [],
                                bytes([4, 0x12, 0, 0, 0, 2, 2, 1, 0, 3, 0x34, 0x50, 0, 0, 0, 1]),
                                [0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080]))
put("bmp", "rle8_literal.bmp", bmp(40, 5, 2, 8, 1, [],
                                  bytes([0, 3, 1, 2, 3, 0, 2, 4, 0, 0, 5, 1, 0, 1]),
                                  [0, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF]))
put("bmp", "os2v2_16.bmp", b"BM" + struct.pack("<IHHI", 14 + 16 + 8 + 4, 0, 0, 14 + 16 + 8) +
    struct.pack("<IiiHH", 16, 3, 1, 1, 1) + struct.pack("<2I", 0, 0xFFFFFF) + bytes([0xA0, 0, 0, 0]))

# --- WAV ---------------------------------------------------------------------
def chunk(cid, body):
    return cid + struct.pack("<I", len(body)) + body + (b"\0" if len(body) & 1 else b"")


def fmt(tag, ch, rate, bits, extra=b""):
    return struct.pack("<HHIIHH", tag, ch, rate, rate * ch * bits // 8, ch * bits // 8, bits) + extra


def riff(*chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


put("wav", "stereo8_any_order.wav", riff(chunk(b"LIST", b"abc"), chunk(b"data", bytes([0, 128, 255, 64])),
                                         chunk(b"fmt ", fmt(1, 2, 11025, 8))))
put("wav", "mono16.wav", riff(chunk(b"fmt ", fmt(1, 1, 22050, 16)),
                              chunk(b"data", struct.pack("<4h", 0, 1000, -1000, 32767))))
guid = bytes([1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71])
put("wav", "extensible.wav", riff(chunk(b"fmt ", fmt(0xFFFE, 2, 8000, 16, struct.pack("<HHI", 22, 16, 3) + guid)),
                                  chunk(b"data", struct.pack("<4h", 1, 2, 3, 4))))
put("wav", "adpcm_header.wav", riff(chunk(b"fmt ", fmt(2, 1, 22050, 4, struct.pack("<HH", 2, 500))),
                                    chunk(b"data", bytes(16))))

# --- 3DS ---------------------------------------------------------------------
def c3(cid, *parts):
    body = b"".join(parts)
    return struct.pack("<HI", cid, 6 + len(body)) + body


def verts(vs):
    return c3(0x4110, struct.pack("<H", len(vs)), b"".join(struct.pack("<3f", *v) for v in vs))


def faces(fs):
    return c3(0x4120, struct.pack("<H", len(fs)), b"".join(struct.pack("<4H", *f, 7) for f in fs),
              c3(0x4150, struct.pack("<I", 1)))


def uvs(ts):
    return c3(0x4140, struct.pack("<H", len(ts)), b"".join(struct.pack("<2f", *t) for t in ts))


tri = [(0, 0, 0), (1, 0, 0), (0, 1, 0)]
put("3ds", "two_objects.3ds", c3(0x4D4D, c3(0x0002, struct.pack("<I", 3)), c3(0x3D3D,
    c3(0xAFFF, c3(0xA000, b"mat\0")),
    c3(0x4000, b"A\0", c3(0x4100, verts(tri), uvs([(0, 0), (1, 0), (0, 1)]), faces([(0, 1, 2)]))),
    c3(0x4000, b"Cam\0", c3(0x4700, bytes(32))),
    c3(0x4000, b"B\0", c3(0x4100, faces([(0, 2, 1)]), verts([(0, 0, 5), (2, 0, 5), (0, -3, 5)])))),
    c3(0xB000, b"\0\0")))

# --- MD2 ---------------------------------------------------------------------
frames, nv = 4, 3
frame_size = 40 + 4 * nv
ofs_st = 68
ofs_tris = ofs_st + 3 * 4
ofs_frames = ofs_tris + 12
ofs_end = ofs_frames + frames * frame_size
md2 = b"IDP2" + struct.pack("<16i", 8, 64, 32, frame_size, 0, nv, 3, 1, 0, frames,
                            68, ofs_st, ofs_tris, ofs_frames, ofs_end, ofs_end)
md2 += struct.pack("<6h", 0, 0, 32, 0, 0, 16) + struct.pack("<6H", 0, 1, 2, 0, 1, 2)
for k in range(frames):
    md2 += struct.pack("<6f", 0.5, 1, 2, 1, 2, 3) + ("walk%d" % k).encode().ljust(16, b"\0")
    md2 += b"".join(bytes([10 * i + 4 * k, 2 * k, k, 0]) for i in range(nv))
put("md2", "four_frames.md2", md2)
