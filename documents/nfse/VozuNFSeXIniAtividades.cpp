// Activity groups of the national DPS and the sections of particular
// providers.

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"

namespace vero::documents::nfse {

void TNFSeIniWriter::GerarLocacaoSubLocacao() {}
void TNFSeIniWriter::GerarRodoviaria() {}
void TNFSeIniWriter::GerarComercioExterior() {}
void TNFSeIniWriter::GerarConstrucaoCivil() {}
void TNFSeIniWriter::GerarEvento() {}
void TNFSeIniWriter::GerarInformacoesComplementares() {}
void TNFSeIniWriter::GerarGItemPed() {}
void TNFSeIniWriter::GerarQuartos() {}
void TNFSeIniWriter::GerarDespesas() {}
void TNFSeIniWriter::GerarGenericos() {}
void TNFSeIniWriter::GerarEmail() {}
void TNFSeIniWriter::GerarTransportadora() {}
void TNFSeIniWriter::GerarOrgaoGerador() {}
void TNFSeIniWriter::GerarCondicaoPagamento() {}
void TNFSeIniWriter::GerarParcelas() {}

void TNFSeIniReader::LerTransportadora() {}
void TNFSeIniReader::LerConstrucaoCivil() {}
void TNFSeIniReader::LerDespesas() {}
void TNFSeIniReader::LerGenericos() {}
void TNFSeIniReader::LerQuartos() {}
void TNFSeIniReader::LerCondicaoPagamento() {}
void TNFSeIniReader::LerOrgaoGerador() {}
void TNFSeIniReader::LerParcelas() {}
void TNFSeIniReader::LerComercioExterior() {}
void TNFSeIniReader::LerEvento() {}

}  // namespace vero::documents::nfse
