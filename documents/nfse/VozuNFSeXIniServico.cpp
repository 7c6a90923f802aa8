// Service, items, deduction documents, taxation groups, deductions and
// taxes of the note.

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"

namespace vero::documents::nfse {

void TNFSeIniWriter::GerarItens() {}
void TNFSeIniWriter::GerarDocumentosDeducao() {}
void TNFSeIniWriter::GerarTribMun() {}
void TNFSeIniWriter::GerarTribFederal() {}
void TNFSeIniWriter::GerarTotTrib() {}
void TNFSeIniWriter::GerarDeducoes() {}
void TNFSeIniWriter::GerarImpostos() {}

void TNFSeIniReader::LerServico() {}
void TNFSeIniReader::LerDeducoes() {}
void TNFSeIniReader::LerImpostos() {}
void TNFSeIniReader::LerItens() {}
void TNFSeIniReader::LerValores() {}
void TNFSeIniReader::LerTribFederal() {}
void TNFSeIniReader::LerTotTrib() {}

}  // namespace vero::documents::nfse
