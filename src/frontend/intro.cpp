// The intro: two pictures, the story, the saucer crossing Mars and a last
// picture, then the menu with its music. Every part can be skipped with a
// confirm key once it has begun to show.
#include <string>

#include "frontend/front.h"
#include "content/asset_files.h"
#include "frontend/screens.h"

void MenuIntro(GameState& g) {
    g.LevelNo = 1;  // a level chosen by code earlier is forgotten
    ShowPicture(g, 2.6f, "..\\2");
    ShowPicture(g, 0.1f, "story");
    IntroUFo(g);
    ShowPicture(g, 2.6f, "..\\3");
    g.Sound.LoadSound("menu", g.Folder + content::file::kMenuMusic, 0, 0);
    g.Sound.PlaySound(true, false);
    g.Interface2D.Move2D(g.Helper.Vector3(-80, 0, 0));
    MenuGame(g);
    g.Interface2D.Move2D(g.Helper.Vector3(0, 0, 0));
    g.Sound.SelectSound("menu");
    g.Sound.StopSound();
    g.Sound.StopAll();
}

void IntroUFo(GameState& g) {
    using namespace engine::key;
    g.TextureLib.LoadTexture("ufotex", g.Folder + content::file::kUfoTexture);

    g.Interface2D.LoadPicture(g.Folder + "\\media\\mars.bmp", "ufom", 0);
    g.Interface2D.SetPictureMode(255);
    g.Interface2D.PlacePicture(g.Helper.Vector2(0, 0));
    g.Interface2D.TintPicture(g.Helper.Color(0, 0, 0, 255), 255);
    g.Interface2D.SetPictureBackground(true);

    g.MD2.LoadModel(g.Folder + content::file::kUfoModel, "ufon");
    g.MD2.SetModelScale(g.Helper.Vector3(0.2f, 0.2f, 0.2f));
    g.MD2.SetModelPosition(g.Helper.Vector3(0, 0, -950));  // behind the camera
    g.MD2.SetModelTexture(0, "ufotex");
    g.MD2.SetModelRotation(g.Helper.Vector3(0, 0, 0));

    g.Cameras.SetCameraPosition(g.Helper.Vector3(100, 50, -480));
    g.Cameras.SetCameraLookAt(g.Helper.Vector3(0, 0, 0));

    g.Sound.LoadSound("ufo", g.Folder + content::file::kSaucerSound, 0, 0);
    g.Sound.PlaySound(false, false);

    // The background fades like a picture; the hold runs at SpeedFactor.
    PictureFade fade;
    while (fade.running) {
        g.Pipeline.BeginFrame();
        StepFade(g, fade, g.SpeedFactor);
        g.MD2.SelectModel("ufon");
        g.MD2.MoveModelZ(g.Tools.TimeScale(g.SpeedFactor * 4.5f), true, true);
        const int b = TintLevel(fade.brightness);
        g.Interface2D.SelectPicture("ufom");
        g.Interface2D.TintPicture(g.Helper.Color(b, b, b, 255), 255);
        g.Pipeline.RenderScene();
        g.Screen = "ufo";
        g.Pipeline.ShowFrame();
        if (fade.brightness > 6 && (g.Control.KeyDown(Space) || g.Control.KeyDown(Return) ||
                                    g.Control.KeyDown(NumpadEnter)))
            fade.running = false;
    }

    g.Sound.SelectSound("ufo");
    g.Sound.RemoveSound();
    g.MD2.SelectModel("ufon");
    g.MD2.RemoveModel();
    g.Interface2D.SelectPicture("ufom");
    g.Interface2D.RemovePicture();
}
