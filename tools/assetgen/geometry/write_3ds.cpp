// 3DS writer. Layout written:
//   MAIN 4D4D { VERSION 0002, EDITOR 3D3D { MESH_VERSION 3D3E, MATERIAL AFFF
//   { name A000, ambient A010, diffuse A020, specular A030, texture A200 { 0030,
//   map name A300 } }, MASTER_SCALE 0100, OBJECT 4000 { TRIMESH 4100 { points
//   4110, texture vertices 4140, local axes 4160, faces 4120 { material 4130 } } } } }
// Texture coordinates are stored with V up (0 at the picture's bottom row), as
// the format has it.
#include "write_3ds.h"

#include <stdexcept>

#include "output.h"

namespace assetgen::geo {

namespace {

// A chunk: id, then a 32-bit length covering header and contents.
class Chunk {
public:
    explicit Chunk(uint16_t id) : id_(id) {}
    Bytes& Body() { return body_; }
    // The child is encoded and copied at this moment, so it has to be complete before it is added;
    // later changes to it do not reach the parent.
    void Add(const Chunk& child) { body_.Append(child.Encode()); }
    Bytes Encode() const {
        Bytes b;
        b.U16(id_);
        // The 6 is the header itself, two bytes of id and four of length, so an empty chunk has
        // length 6.
        b.U32(static_cast<uint32_t>(body_.Size() + 6));
        b.Append(body_);
        return b;
    }

private:
    uint16_t id_;
    Bytes body_;
};

Chunk Colour(uint16_t id, uint8_t r, uint8_t g, uint8_t b) {
    // The three bytes sit in a sub-chunk of their own, which makes the whole colour 6 + 6 + 3 = 15
    // bytes.
    Chunk c(id), rgb(0x0011);
    rgb.Body().U8(r), rgb.Body().U8(g), rgb.Body().U8(b);
    c.Add(rgb);
    return c;
}

std::string Cut(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

}  // namespace

std::vector<uint8_t> Encode3ds(const Mesh& mesh, const Object3ds& info) {
    const size_t nv = mesh.VertexCount(), nf = mesh.TriangleCount();
    if (nv == 0 || nf == 0) throw std::logic_error(info.name + ": empty mesh");
    // Counts and vertex indices are stored in 16 bits, so anything larger would wrap in the casts
    // below.
    if (nv > 65535 || nf > 65535) throw std::logic_error(info.name + ": too large for 3DS");
    // Cut once and used twice, since the face group refers to the material by this text and both
    // copies have to match.
    const std::string material = Cut(info.material, 16);

    Chunk mat(0xAFFF);
    {
        Chunk name(0xA000);
        name.Body().CString(material);
        mat.Add(name);
        mat.Add(Colour(0xA010, 60, 60, 60));
        mat.Add(Colour(0xA020, 220, 220, 220));
        mat.Add(Colour(0xA030, 40, 40, 40));
        Chunk map(0xA200), percent(0x0030), file(0xA300);
        percent.Body().U16(100);
        file.Body().CString(info.texture);
        map.Add(percent);
        map.Add(file);
        mat.Add(map);
    }

    Chunk tri(0x4100);
    {
        Chunk points(0x4110);
        points.Body().U16(static_cast<uint16_t>(nv));
        for (const V3& p : mesh.pos) points.Body().F32(p.x), points.Body().F32(p.y), points.Body().F32(p.z);
        tri.Add(points);

        Chunk tex(0x4140);
        // The count comes from the positions but the loop walks mesh.uv, so the mesh needs exactly
        // one texture coordinate per vertex.
        tex.Body().U16(static_cast<uint16_t>(nv));
        for (const V2& t : mesh.uv) tex.Body().F32(t.u), tex.Body().F32(1.0f - t.v);
        tri.Add(tex);

        Chunk axes(0x4160);
        // Three unit axes followed by a zero origin.
        const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        for (float f : identity) axes.Body().F32(f);
        tri.Add(axes);

        Chunk faces(0x4120);
        faces.Body().U16(static_cast<uint16_t>(nf));
        for (size_t i = 0; i < nf; ++i) {
            for (int k = 0; k < 3; ++k) faces.Body().U16(static_cast<uint16_t>(mesh.idx[i * 3 + k]));
            faces.Body().U16(0x0007);  // all three edges visible
        }
        // The group is nested in the face chunk, behind the face records, and lists every face
        // from 0 to nf - 1, so the whole mesh has one material.
        Chunk group(0x4130);
        group.Body().CString(material);
        group.Body().U16(static_cast<uint16_t>(nf));
        for (size_t i = 0; i < nf; ++i) group.Body().U16(static_cast<uint16_t>(i));
        faces.Add(group);
        tri.Add(faces);
    }

    Chunk object(0x4000);
    // The name goes in before the mesh, as a chunk's own data precedes its sub-chunks.
    object.Body().CString(Cut(info.name, 10));
    object.Add(tri);

    Chunk editor(0x3D3D);
    {
        Chunk meshVersion(0x3D3E);
        meshVersion.Body().U32(3);
        editor.Add(meshVersion);
        // Comes ahead of the object, so a reader going front to back knows the material before the
        // faces name it.
        editor.Add(mat);
        Chunk scale(0x0100);
        scale.Body().F32(1.0f);
        editor.Add(scale);
        editor.Add(object);
    }

    Chunk main(0x4D4D);
    Chunk version(0x0002);
    version.Body().U32(3);
    main.Add(version);
    main.Add(editor);
    // Data() refers into a temporary buffer; returning by value copies the bytes before that
    // buffer is gone.
    return main.Encode().Data();
}

void Write3ds(const std::string& dataDir, const std::string& file, const Mesh& mesh,
              const Object3ds& info) {
    // Encoding runs before the file is opened, so a mesh it rejects leaves an existing file
    // untouched.
    WriteFileBytes(dataDir + "/media/" + file, Encode3ds(mesh, info));
}

}  // namespace assetgen::geo
