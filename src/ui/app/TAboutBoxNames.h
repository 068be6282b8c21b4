#pragma once

// The objectNames of the about box and its controls, declared once for the box and the tests.
namespace TAboutBoxNames {
inline constexpr char AboutBox[] = "TAboutBox";
inline constexpr char Panel[] = "AdvPanel1";
inline constexpr char TitlePicture[] = "Image3";
inline constexpr char Secret[] = "SecretPanel1";
inline constexpr char Credits[] = "Credits";
inline constexpr char Picture[] = "Image2";
inline constexpr char Icon[] = "Img";
inline constexpr char Ok[] = "BitBtnOK";
}  // namespace TAboutBoxNames
