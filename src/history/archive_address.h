#pragma once

#include <QString>

#include <optional>

// Where an archive lives: a SQLite file or a PostgreSQL database given as
// "postgresql://user@host:port/database". An address never holds a password: libpq takes it
// from ~/.pgpass or PGPASSWORD, and the program never writes it.
struct ArchiveAddress {
    enum class Kind { SQLite, PostgreSQL };
    Kind kind = Kind::SQLite;
    QString path; // SQLite
    QString host; // PostgreSQL
    int port = 5432;
    QString user;
    QString database;

    bool isServer() const { return kind == Kind::PostgreSQL; }
    // The address as the user writes it (a path or the postgresql:// address).
    QString text() const;

    // A path or a postgresql:// address; nothing, with the reason in `language`, when it
    // cannot be used.
    static std::optional<ArchiveAddress> parse(const QString& text);
    static std::optional<ArchiveAddress> parse(const QString& text, int language, QString* error);
    static ArchiveAddress file(const QString& path);
    // ~/.local/share/zadud/history.sqlite: the user's application data folder.
    static QString defaultLocalPath();
};
