#include "descriptors.h"

#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace gridora {

int FreeDescriptors(int upTo) {
    std::vector<int> taken;
    taken.reserve(static_cast<std::size_t>(upTo > 0 ? upTo : 0));
    while (static_cast<int>(taken.size()) < upTo) {
        // Standard input may be closed: the first is opened, the others copy it.
        const int fd = taken.empty() ? ::open("/dev/null", O_RDONLY | O_CLOEXEC)
                                     : ::fcntl(taken.front(), F_DUPFD_CLOEXEC, 0);
        if (fd < 0) {
            break;
        }
        taken.push_back(fd);
    }
    for (const int fd : taken) {
        ::close(fd);
    }
    return static_cast<int>(taken.size());
}

} // namespace gridora
