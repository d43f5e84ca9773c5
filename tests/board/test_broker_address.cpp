#include "board/broker_address.h"

#include <QTest>

class TestBrokerAddress : public QObject
{
    Q_OBJECT
private slots:
    void parses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("plain") << "mqtt://broker.lan/conf" << false << "" << "broker.lan" << 1883 << "conf";
        QTest::newRow("tls default port") << "mqtts://broker.example.org/conf" << true << "" << "broker.example.org"
                                          << 8883 << "conf";
        QTest::newRow("user and port") << "mqtt://hall@10.0.0.5:2883/a/b/" << false << "hall" << "10.0.0.5" << 2883
                                       << "a/b";
        QTest::newRow("ipv6") << "mqtt://[::1]:1884/conf" << false << "" << "::1" << 1884 << "conf";
        QTest::newRow("scheme in capitals") << "MQTT://host/conf" << false << "" << "host" << 1883 << "conf";
    }
    void parses()
    {
        QFETCH(QString, url);
        const auto parsed = board::parseBrokerAddress(url);
        const QString *problem = std::get_if<QString>(&parsed);
        QVERIFY2(!problem, qPrintable(problem ? *problem : QString()));
        const auto &address = std::get<board::BrokerAddress>(parsed);
        QTEST(address.tls, "tls");
        QTEST(address.user, "user");
        QTEST(address.host, "host");
        QTEST(int(address.port), "port");
        QTEST(address.prefix, "prefix");
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("other scheme") << "http://host/conf";
        QTest::newRow("no host") << "mqtt:///conf";
        QTest::newRow("no prefix") << "mqtt://host";
        QTest::newRow("empty prefix") << "mqtt://host/";
        QTest::newRow("password in the address") << "mqtt://hall:secret@host/conf";
        QTest::newRow("wildcard in prefix") << "mqtt://host/conf/+";
        QTest::newRow("empty level") << "mqtt://host/a//b";
        QTest::newRow("port out of range") << "mqtt://host:70000/conf";
        QTest::newRow("query") << "mqtt://host/conf?x=1";
        QTest::newRow("not a url") << "broker";
    }
    void refuses()
    {
        QFETCH(QString, url);
        QVERIFY(std::holds_alternative<QString>(board::parseBrokerAddress(url)));
    }

    void roomLevel_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("level");
        QTest::newRow("plain") << "Room 2" << "Room 2";
        QTest::newRow("slash") << "A/B" << "A_B";
        QTest::newRow("wildcards") << "+#" << "__";
        QTest::newRow("control") << QStringLiteral("a\nb\tc\u0085") << "a_b_c_";
        QTest::newRow("japanese") << QStringLiteral("第2会場") << QStringLiteral("第2会場");
    }
    void roomLevel()
    {
        QFETCH(QString, room);
        QTEST(board::roomTopicLevel(room), "level");
    }
};

QTEST_GUILESS_MAIN(TestBrokerAddress)
#include "test_broker_address.moc"
