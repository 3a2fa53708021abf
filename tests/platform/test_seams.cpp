// The opener never builds a command line; message texts show paragraph breaks as blank lines.
#include "TestSupport.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"

using namespace varnholt;

class OpenerTest : public VarnholtTest {};

TEST_F(OpenerTest, QuotedPathsBecomeLocalFilesAndWebAddressesStayAsTheyAre)
{
    // The surrounding double quotes are dropped, and the path with its spaces becomes a local-file
    // URL rather than being split at the blanks.
    TMisc::Open(QStringLiteral("\"/tmp/cartella con spazi/Pazienti.xls\""));
    // Shell characters such as $( ) and backticks must come back unchanged in the local path. No
    // command line is built, so nothing in the path is run or expanded.
    TMisc::Open(QStringLiteral("\"/tmp/a$(rm -rf x)`b`.rtf\""));
    // A web address is passed on as a URL with its host, not turned into a file path.
    TMisc::Open(QStringLiteral("https://www.example.org/pagina?x=1"));
    // The fixture's opener keeps each URL handed to it in opened, in call order. So index 0, 1 and
    // 2 match the three calls above.
    ASSERT_EQ(opener.opened.size(), 3u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(QStringLiteral("/tmp/cartella con spazi/Pazienti.xls")));
    EXPECT_EQ(opener.opened[1].toLocalFile(), QStringLiteral("/tmp/a$(rm -rf x)`b`.rtf"));
    EXPECT_EQ(opener.opened[2].host(), QStringLiteral("www.example.org"));
}

// Each stored path is tried both quoted through Open and bare through OpenFile, and both must give
// the same local file.
TEST_F(OpenerTest, AStoredPathAlwaysOpensAsAFileOfThisMachine)
{
    // "//host/..." must not become a file URL of a remote host.
    const struct { const char* stored; const char* local; } cases[] = {
        {"//server/condivisa/lastra.jpg", "/server/condivisa/lastra.jpg"},
        {"///server/x.pdf", "/server/x.pdf"},
        {"/home/medico/referto.pdf", "/home/medico/referto.pdf"},
    };
    for (const auto& c : cases) {
        for (const bool quoted : {false, true}) {
            // Cleared per case, so index 0 is always the URL of this call alone.
            opener.opened.clear();
            const QString stored = QString::fromLatin1(c.stored);
            if (quoted)
                TMisc::Open(QLatin1Char('"') + stored + QLatin1Char('"'));
            else
                TMisc::OpenFile(stored);
            ASSERT_EQ(opener.opened.size(), 1u);
            const QUrl url = opener.opened[0];
            EXPECT_TRUE(url.isLocalFile()) << c.stored;
            // A URL built from "//server/..." would read "server" as a host. An empty host proves
            // the leading slashes stayed part of the path.
            EXPECT_TRUE(url.host().isEmpty()) << c.stored << " -> " << url.toString().toStdString();
            EXPECT_EQ(url.toLocalFile(), QString::fromLatin1(c.local));
        }
    }
}

// Unencoded, the '?' and '&' in the address would start a query and add cc and bcc recipients.
TEST_F(OpenerTest, MailLinksAreEncodedSoAnAddressCannotAddRecipientsOrParameters)
{
    TMisc::OpenMail(QStringLiteral("a@b.it?cc=spia@x.it&bcc=y@z.it"), QStringLiteral("Oggetto & altro"),
                    QStringLiteral("Riga uno\r\nRiga \"due\""));
    ASSERT_EQ(opener.opened.size(), 1u);
    const QUrl u = opener.opened[0];
    EXPECT_EQ(u.scheme(), QStringLiteral("mailto"));
    // Decoded, the whole typed text is the recipient path.
    EXPECT_EQ(u.path(QUrl::FullyDecoded), QStringLiteral("a@b.it?cc=spia@x.it&bcc=y@z.it"));
    const QString enc = QString::fromLatin1(u.toEncoded());
    // '?', '=' and '&' of the address are percent-encoded as %3F, %3D and %26, so the first real
    // query key is subject.
    EXPECT_TRUE(enc.startsWith(QStringLiteral("mailto:a@b.it%3Fcc%3Dspia@x.it%26bcc%3Dy@z.it?subject=")));
    // Blanks, quotes and the CR LF of the subject and body are all encoded in the link.
    EXPECT_FALSE(enc.contains(QLatin1Char(' ')));
    EXPECT_FALSE(enc.contains(QLatin1Char('"')));
    // An empty address still gives a mail link with an empty recipient.
    TMisc::Open(QStringLiteral("\"mailto:\""));
    EXPECT_EQ(opener.opened.back().scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(opener.opened.back().path().isEmpty());
}

TEST(MessageText, ParagraphBreaksBecomeOneBlankLine)
{
    // Both "\n\r\n\r" and "\r\n\r\n" between paragraphs give exactly one blank line, and text with
    // no breaks is left as it is.
    EXPECT_EQ(MessageDisplayText(QStringLiteral("A\n\r\n\rB")), QStringLiteral("A\n\nB"));
    EXPECT_EQ(MessageDisplayText(QStringLiteral("A\r\n\r\nB")), QStringLiteral("A\n\nB"));
    EXPECT_EQ(MessageDisplayText(QStringLiteral("A")), QStringLiteral("A"));
}
