// The IBS/CBS sections of the note, DPS side and NFS-e side.

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"

namespace vero::documents::nfse {

void TNFSeIniWriter::GerarIBSCBS() {}
void TNFSeIniWriter::GerarINIIBSCBS(vero::rtl::TCustomIniFile&, const TIBSCBSDPS&) {}
void TNFSeIniWriter::GerarINIIBSCBSValores(vero::rtl::TCustomIniFile&, const Tvalorestrib&) {}
void TNFSeIniWriter::GerarINIIBSCBSNFSe(vero::rtl::TCustomIniFile&, const TIBSCBSNfse&) {}

void TNFSeIniReader::LerIBSCBS() {}
void TNFSeIniReader::LerINIIBSCBS(const vero::rtl::TCustomIniFile&, TIBSCBSDPS&) {}
void TNFSeIniReader::LerINIIBSCBSValores(const vero::rtl::TCustomIniFile&, Tvalorestrib&) {}
void TNFSeIniReader::LerINIIBSCBSNFSe(const vero::rtl::TCustomIniFile&, TIBSCBSNfse&) {}

}  // namespace vero::documents::nfse
