// Writes every static mesh of the asset set to media/*.3ds.
#include <string>

#include "geometry.h"
#include "meshes.h"
#include "write_3ds.h"

namespace assetgen {

// Builds the static meshes and writes each one as a .3ds file through Write3ds, paired with the
// name of the bitmap it wears. A table row joins a file stem, a finished mesh from its builder and
// a texture name, and the loop then writes the rows in table order. The whole table is built
// before the first write, so all the meshes are in memory at once.
void WriteMeshes(const std::string& dataDir) {
    using namespace geo;
    struct Item {
        const char* file;  // lowercase; the engine matches names without regard to case
        Mesh mesh;
        const char* texture;
    };
    // Six sign boards share one shape and differ only in their picture, so each has its own row
    // and file.
    const Item items[] = {
        {"pstred", BuildPstred(), "level1.bmp"},
        {"phell", BuildPhell(), "hell.bmp"},
        {"pmal", BuildPmal(), "level9.bmp"},
        {"prhlava", BuildPrhlava(), "level1.bmp"},
        {"box", BuildBox(), "kam4.bmp"},
        {"gejzir", BuildGejzir(), "level1.bmp"},
        {"luc", BuildLuc(), "tien.bmp"},
        {"laser", BuildLaser(), "laser.bmp"},
        {"hora1", BuildHora(1), "level4.bmp"},
        {"hora2", BuildHora(2), "level4.bmp"},
        {"hora3", BuildHora(3), "level4.bmp"},
        {"hora4", BuildHora(4), "level4.bmp"},
        {"sopka", BuildSopka(), "soptex.bmp"},
        {"sigdanger", BuildSignBoard(), "sigdanger.bmp"},
        {"sigruka", BuildSignBoard(), "sigruka.bmp"},
        {"sigrad", BuildSignBoard(), "sigrad.bmp"},
        {"sigwc", BuildSignBoard(), "sigwc.bmp"},
        {"sigsipka", BuildSignBoard(), "sigsipka.bmp"},
        {"sigalien", BuildSignBoard(), "sigalien.bmp"},
        {"sigtyc", BuildSignPost(), "sigtyc.bmp"},
        {"dend", BuildDend(), "dia2.bmp"},
        {"dblue", BuildDblue(), "dia1.bmp"},
        {"brain", BuildBrain(), "brain.bmp"},
        {"sphere", BuildSphere(), "sphere.bmp"},
        {"aster", BuildAster(), "aster.bmp"},
    };
    for (const Item& it : items) {
        const std::string name = it.file;
        Write3ds(dataDir, name + ".3ds", it.mesh, {name, name, it.texture});
    }
}

}  // namespace assetgen
