/*
 * Reads and writes HTTP/1.1 messages on blocking sockets, for the server's side and the client's.
 * Read and Write treat requests and replies alike, since only the first line differs; ReadRequest,
 * WriteReply and Exchange turn that line into a method and target or a status, and back. A body's
 * length is taken from Content-Length alone.
 */
#include "support/wire.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

namespace veyra::wire {
namespace {

constexpr int kBadGateway = 502;

struct Message {
  std::string firstLine;
  HttpHeaders headers;
  std::string body;
};

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// getsockname and getpeername have the same signature, so the caller passes the one that asks
// about the wanted end.
int PortBy(decltype(::getsockname) ask, int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  ask(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

bool ReadMore(int socket, std::string& bytes) {
  char buffer[16384];
  const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
  if (count > 0) bytes.append(buffer, count);
  // False both when the other side has closed and when the read failed.
  return count > 0;
}

std::optional<Message> Read(int socket) {
  std::string bytes;
  while (bytes.find("\r\n\r\n") == bytes.npos) {
    if (!ReadMore(socket, bytes)) return std::nullopt;
  }
  const std::size_t headEnd = bytes.find("\r\n\r\n");
  // The last read may have gone past the blank line, and what it brought is the start of the body.
  Message message{.body = bytes.substr(headEnd + 4)};
  std::istringstream head(bytes.substr(0, headEnd));
  std::getline(head, message.firstLine, '\r');
  // Each line is read up to its '\r', and ignore() takes the '\n'. The last line has no '\r' left,
  // so reading it reaches the end and the next ignore() stops the loop.
  for (std::string line; head.ignore() && std::getline(head, line, '\r');) {
    const std::size_t colon = line.find(':');
    // Skips the colon and the space: in "Host: a" the colon is at 4 and the value starts at 6. The
    // minimum covers "X:", which has nothing after it.
    message.headers.emplace_back(line.substr(0, colon), line.substr(std::min(colon + 2, line.size())));
  }
  // The leading zero makes a missing header 0 and leaves others unchanged: "012" is read as 12.
  const std::size_t length = std::stoul("0" + FindHeader(message.headers, "Content-Length"));
  while (message.body.size() < length) {
    if (!ReadMore(socket, message.body)) return std::nullopt;
  }
  return message;
}

void Write(int socket, const Message& message) {
  std::string bytes = message.firstLine + "\r\n";
  for (const auto& [name, value] : message.headers) bytes += name + ": " + value + "\r\n";
  // Headers that the message brings along are sent untouched and in order; the length and "close"
  // are added only where they are lacking.
  if (FindHeader(message.headers, "Content-Length").empty()) {
    bytes += fmt::format("Content-Length: {}\r\n", message.body.size());
  }
  if (FindHeader(message.headers, "Connection").empty()) bytes += "Connection: close\r\n";
  bytes += "\r\n" + message.body;
  ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

const char* ReasonPhrase(int status) {
  constexpr std::pair<int, const char*> kPhrases[] = {{200, "OK"},           {400, "Bad Request"},
                                                      {401, "Unauthorized"}, {403, "Forbidden"},
                                                      {404, "Not Found"},    {500, "Internal Server Error"}};
  for (const auto& [known, phrase] : kPhrases) {
    if (known == status) return phrase;
  }
  return "";
}

}  // namespace

int Listen() {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Port 0 has the system choose a free one, which LocalPort then tells.
  const sockaddr_in address = Loopback(0);
  if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(socket, SOMAXCONN) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  return socket;
}

int LocalPort(int socket) { return PortBy(::getsockname, socket); }
int PeerPort(int socket) { return PortBy(::getpeername, socket); }

std::optional<SeenRequest> ReadRequest(int socket) {
  auto message = Read(socket);
  if (!message) return std::nullopt;
  SeenRequest request{.headers = std::move(message->headers), .body = std::move(message->body)};
  // Splits at the spaces and leaves the version unread.
  std::istringstream(message->firstLine) >> request.method >> request.target;
  return request;
}

void WriteReply(int socket, const FakeReply& reply) {
  Write(socket, {fmt::format("HTTP/1.1 {} {}", reply.status, ReasonPhrase(reply.status)), reply.headers, reply.body});
}

FakeReply Exchange(const std::string& address, const SeenRequest& request) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Only the port after the last colon counts; the connection goes to loopback whatever host is
  // named.
  const sockaddr_in server = Loopback(std::stoi(address.substr(address.rfind(':') + 1)));
  std::optional<Message> message;
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0) {
    Write(socket, {fmt::format("{} {} HTTP/1.1", request.method, request.target), request.headers, request.body});
    message = Read(socket);
  }
  ::close(socket);
  if (!message) return {kBadGateway};
  // From "HTTP/1.1 404 Not Found" this cuts " 404 Not Found"; stoi skips the space and stops after
  // the digits.
  return {std::stoi(message->firstLine.substr(message->firstLine.find(' '))), message->body, message->headers};
}

}  // namespace veyra::wire
