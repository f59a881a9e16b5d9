#include "search/keywordfinder.h"

#include <QtTest>

#include <cstring>

#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Bytes that differ from letters or from each other by the case bit alone, so that a fold
// applied where it must not be shows.
const QByteArray Filler = "xY@`[{z_Q7";

// A cell of the given length: filler, with the keyword in alternating case at `at` (cut by
// the cell's end when it does not fit), its last byte spoilt when `spoil` is set.
QByteArray cellWith(const QByteArray &keyword, int length, int at, bool spoil)
{
    QByteArray cell(length, '\0');
    for (int i = 0; i < length; ++i)
        cell[i] = Filler[(i * 7 + length) % Filler.size()];
    for (int i = 0; i < keyword.size() && at + i < length; ++i) {
        const char c = keyword[i];
        cell[at + i] = (at + i) % 2 ? char(QChar::toUpper(uchar(c))) : char(QChar::toLower(uchar(c)));
    }
    if (spoil && at + keyword.size() <= length)
        cell[at + keyword.size() - 1] = '\x7f';
    return cell;
}

// The plain answer: the keyword anywhere, ASCII letters of either case alike.
bool plainHolds(const QByteArray &cell, const QByteArray &keyword)
{
    return !cell.isEmpty() && QString::fromLatin1(cell).contains(QString::fromLatin1(keyword), Qt::CaseInsensitive);
}

// Memory whose last usable byte is followed by a page that cannot be read: a cell placed
// to end there is read past its end only at the cost of a crash.
class GuardedPage
{
public:
    GuardedPage()
    {
#if defined(Q_OS_UNIX)
        m_page = qsizetype(sysconf(_SC_PAGESIZE));
        void *memory = mmap(nullptr, size_t(2 * m_page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return;
        m_memory = static_cast<char *>(memory);
        if (mprotect(m_memory + m_page, size_t(m_page), PROT_NONE) != 0) {
            munmap(m_memory, size_t(2 * m_page));
            m_memory = nullptr;
        }
#endif
    }
    ~GuardedPage()
    {
#if defined(Q_OS_UNIX)
        if (m_memory)
            munmap(m_memory, size_t(2 * m_page));
#endif
    }
    GuardedPage(const GuardedPage &) = delete;
    GuardedPage &operator=(const GuardedPage &) = delete;

    bool isValid() const { return m_memory != nullptr; }
    // The bytes copied so that their last one ends the readable page.
    QByteArrayView placeAtEnd(const QByteArray &bytes)
    {
        char *start = m_memory + m_page - bytes.size();
        std::memcpy(start, bytes.constData(), size_t(bytes.size()));
        return QByteArrayView(start, bytes.size());
    }

private:
    char *m_memory = nullptr;
    qsizetype m_page = 0;
};

} // namespace

// Whether a cell holds a keyword with Match case off, on ASCII bytes: every length of cell
// across several 16-byte steps, the keyword at every place, whole, cut by the cell's end or
// spoilt in its last byte, with the cell at every alignment and against unreadable memory.
class tst_KeywordFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eitherCaseAtEveryPlace_data();
    void eitherCaseAtEveryPlace();
};

void tst_KeywordFinder::eitherCaseAtEveryPlace_data()
{
    QTest::addColumn<QByteArray>("keyword");
    QTest::addColumn<int>("placement"); // the cell's offset from a 16-byte boundary; -1: at a page's end
    const QList<QByteArray> keywords = {"g",           "oB",     "Gob",
                                        "gObLiN",      "a@b",    "[{",
                                        "goblin_poring_k", "goblin_poring_ki", "goblin_poring_kin",
                                        "a_keyword_longer_than_two_steps!!"};
    for (const QByteArray &keyword : keywords) {
        for (int placement : {0, 1, 7, 15})
            QTest::addRow("%s at offset %d", keyword.constData(), placement) << keyword << placement;
        QTest::addRow("%s at a page's end", keyword.constData()) << keyword << -1;
    }
}

void tst_KeywordFinder::eitherCaseAtEveryPlace()
{
    QFETCH(QByteArray, keyword);
    QFETCH(int, placement);
    GuardedPage guarded;
    if (placement < 0 && !guarded.isValid())
        QSKIP("no memory with an unreadable page after it");
    const KeywordFinder finder(QString::fromLatin1(keyword), TextCodec::forName(QStringLiteral("UTF-8")),
                               Qt::CaseInsensitive);
    alignas(16) char buffer[128];
    int holding = 0;
    int notHolding = 0;
    for (int length = 0; length <= 70; ++length) {
        for (int at = 0; at <= length; ++at) {
            for (bool spoil : {false, true}) {
                const QByteArray bytes = cellWith(keyword, length, at, spoil);
                QByteArrayView cell;
                if (placement < 0) {
                    cell = guarded.placeAtEnd(bytes);
                } else {
                    std::memcpy(buffer + placement, bytes.constData(), size_t(bytes.size()));
                    cell = QByteArrayView(buffer + placement, bytes.size());
                }
                const bool expected = plainHolds(bytes, keyword);
                (expected ? holding : notHolding) += 1;
                if (finder.isIn(cell) != expected)
                    QFAIL(qPrintable(QStringLiteral("\"%1\" (length %2) holds \"%3\": expected %4")
                                         .arg(QString::fromLatin1(bytes))
                                         .arg(length)
                                         .arg(QString::fromLatin1(keyword))
                                         .arg(expected)));
            }
        }
    }
    // Both answers were asked for many times.
    QVERIFY(holding > 100);
    QVERIFY(notHolding > 100);
}

QTEST_GUILESS_MAIN(tst_KeywordFinder)
#include "tst_keywordfinder.moc"
