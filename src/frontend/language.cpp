// The language choice at start-up: Slovak (the folder "czech") above, English
// below; the arrows set the choice outright and a confirm key takes it.
#include <string>

#include "frontend/front.h"

void Language(GameState& g) {
    using namespace engine::key;
    g.Interface2D.LoadPicture(g.Folder + "\\1.bmp", "ha", 0);
    g.Interface2D.SetPictureBackground(true);
    g.Interface2D.LoadPicture(g.Folder + "\\cur.bmp", "curr", 0);
    g.Interface2D.PlacePicture(g.Helper.Vector2(290, 272));

    bool running = true;
    bool upper = true;
    while (running) {
        g.Pipeline.BeginFrame();
        g.Pipeline.RenderScene();
        g.Screen = "language";
        g.Pipeline.ShowFrame();
        // note: the keys are read after the frame is shown, so a change shows
        // in the next frame; a confirm key held from the start takes Slovak.
        if (g.Control.KeyDown(Space) || g.Control.KeyDown(NumpadEnter) || g.Control.KeyDown(Return))
            running = false;
        if (g.Control.KeyDown(Up)) upper = true;
        if (g.Control.KeyDown(Down)) upper = false;  // with both held, Down wins
        g.Interface2D.SelectPicture("curr");
        g.Interface2D.PlacePicture(g.Helper.Vector2(290, upper ? 272.0f : 331.0f));
    }
    g.LanguageName = upper ? "czech" : "english";
    g.Interface2D.SelectPicture("ha");
    g.Interface2D.RemovePicture();
    g.Interface2D.SelectPicture("curr");
    g.Interface2D.RemovePicture();
}
