// HTTP on a bare loopback socket, one exchange to a connection. The server library would reorder a request's headers
// and drop the body of a GET, and tests need to see both.
#pragma once

#include <optional>
#include <string>

#include "support/fake_server.h"

namespace veyra::wire {

/// A socket that listens on a free port.
int Listen();
int LocalPort(int socket);
int PeerPort(int socket);

std::optional<SeenRequest> ReadRequest(int socket);
void WriteReply(int socket, const FakeReply& reply);
/// Sends the request to "http://127.0.0.1:PORT" and waits for the reply; its status is 502 when there is none.
FakeReply Exchange(const std::string& address, const SeenRequest& request);

}  // namespace veyra::wire
