#include "game/core/ZamUtility.h"
#include "game/net/requests/ZamSendDataSocial.h"

#include <cryptopp/base64.h>
#include <fcntl.h>
#include <libxml/parser.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

/// The last document read from the social-id file or made for it.
Document currentDocument(nullptr, xmlFreeDoc);

const xmlChar* xmlText(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

const xmlChar* const kIdElement = xmlText("userSocialId");

std::string socialIdPath() { return PATH_ANDROID_RESOURCE() + "SocialId.xml"; }

/// Written beside the file and renamed over it, so that a crash never loses a guest's only key to the account; and
/// readable by its owner alone, since whoever reads it can log in as the guest.
void saveCurrentDocument() {
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(currentDocument.get(), &text, &length);
    const std::unique_ptr<xmlChar, xmlFreeFunc> owned(text, xmlFree);
    const std::string draft = socialIdPath() + ".new";
    const int descriptor =
        text ? ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly) : -1;
    if (descriptor < 0) return;
    // A draft that an earlier crash left keeps the mode that it was made with.
    const bool written = ::fchmod(descriptor, kOwnerOnly) == 0 && ::write(descriptor, text, length) == length;
    std::error_code error;
    if (::close(descriptor) == 0 && written) std::filesystem::rename(draft, socialIdPath(), error);
}

std::string toBase64(const std::string& bytes) {
    constexpr bool kLineBreaks = false;
    std::string text;
    CryptoPP::StringSource(bytes, true, new CryptoPP::Base64Encoder(new CryptoPP::StringSink(text), kLineBreaks));
    return text;
}

}  // namespace

xmlNode* ZamUtility::getXMLNode(xmlNode** root) {
    *root = currentDocument ? xmlDocGetRootElement(currentDocument.get()) : nullptr;
    for (xmlNode* node = *root ? (*root)->children : nullptr; node; node = node->next) {
        if (xmlStrEqual(node->name, kIdElement)) return node;
    }
    return nullptr;
}

std::string ZamUtility::getSavedSocialId(const std::string& fallback) {
    constexpr int kOptions = XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    currentDocument.reset(isExistSocialIdXml() ? xmlReadFile(socialIdPath().c_str(), "utf-8", kOptions) : nullptr);

    xmlNode* root = nullptr;
    const xmlNode* element = getXMLNode(&root);
    if (!element) return fallback;
    const std::unique_ptr<xmlChar, xmlFreeFunc> content(xmlNodeGetContent(element), xmlFree);
    return content ? reinterpret_cast<const char*>(content.get()) : "";
}

void ZamUtility::setSocialId(const std::string& id) {
    if (!currentDocument) return;
    xmlNode* root = nullptr;
    xmlNode* element = getXMLNode(&root);
    if (!element && root) element = xmlNewChild(root, nullptr, kIdElement, nullptr);
    if (element) {
        xmlNodeSetContent(element, nullptr);
        xmlNodeAddContent(element, xmlText(id.c_str()));  // unlike setting the content, this escapes it
    }
    saveCurrentDocument();
}

bool ZamUtility::isExistSocialIdXml() { return std::ifstream(socialIdPath()).is_open(); }

void ZamUtility::CreateSocialIdXml(const std::string& id) {
    currentDocument.reset(xmlNewDoc(xmlText("1.0")));
    xmlDocSetRootElement(currentDocument.get(), xmlNewNode(nullptr, xmlText("userDefaultRoot")));
    setSocialId(id);
}

std::string ZamUtility::getIOSDeviceKey() {
    const SharedTable rows = getListFromXml(getResourceFilePath("/resource/Plist", "userIdentifer.xml"));
    std::string key;
    for (const PlistRow& row : rows ? *rows : PlistTable()) {
        if (const std::string* value = valueForKeyString("UserIdentifer", row)) key = *value;
    }
    return key;
}

std::string ZamUtility::userPhotoPath(const std::string& file) {
    // The app's cache directory lies beside its files directory.
    const std::filesystem::path cache = std::filesystem::path(PATH_ANDROID_NOS_RESOURCE()).parent_path() / "cache";
    return (cache / "userPhoto" / std::filesystem::path(file).filename()).string();
}

void ZamUtility::userPhotoSendSocial(const std::string& file, bool isFullPath) {
    const std::string path = isFullPath ? file : userPhotoPath(file);
    const std::optional<std::string> photo = files().read(path);
    if (!photo || photo->empty()) return;  // an empty text would wipe the photo that the server has
    logLine("userPhotoSave ");
    ZamSendDataSocial::callSaveUserPhoto(toBase64(*photo));
}
