#pragma once
// Settings of the installation, kept in "Installazione.ini" beside the program: the password of the
// first access and the maker's web and mail addresses. Not part of the user's data. When the
// program folder has none, the copy built into the executable (from config/) gives the defaults.
#include <QString>

QString InstallationFile();
QString InitialPassword();
// The maker's web page, always with its scheme ("https://" added when missing).
QString MakerWebSite();
QString MakerMail();
