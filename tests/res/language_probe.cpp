// Prints the language the program's translations choose from this process's locale and its
// --lang, then two texts of the string table as they show in it, one a line: what the language
// choice test reads.
#include <cstdio>

#include "platform/ui/framework_ids.h"
#include "platform/ui/string_table.h"
#include "platform/ui/translation.h"
#include "res/resource.h"
#include "res/resources.h"

int main(int argc, char* argv[]) {
    RegisterResources();
    const std::string language = AfxLoadTranslationOf("korvel", argc, argv);
    std::printf("%s\n%s\n%s\n", language.c_str(), AfxLoadString(AFX_IDS_IDLEMESSAGE).c_str(),
                AfxLoadString(IDS_RUN_STOPPED).c_str());
    return 0;
}
