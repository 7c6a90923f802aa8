#include "documents/nfse/VozuNFSeXIniReader.h"

#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfse {

TNFSeIniReader::TNFSeIniReader(TNFSe& nota, IVozuNFSeXProvider& provedor) : nota_(nota), provedor_(provedor) {
  contexto_.Provedor = &provedor_;
}

bool TNFSeIniReader::LerIni(std::string_view textoOuArquivo) {
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(textoOuArquivo, ini);
  ini_ = &ini;
  struct TSoltar {
    const vero::rtl::TMemIniFile*& p;
    ~TSoltar() { p = nullptr; }
  } soltar{ini_};
  // Any form is read by the same routine: a text whose TipoXML is not
  // "RPS" would otherwise be taken with success and fill nothing.
  LerRPS();
  return true;
}

bool TNFSeIniReader::FimDaLista(std::string_view secao, std::string_view chave, bool vazioTermina) const {
  const std::string v = ini_->ReadString(secao, chave, "FIM");
  return v == "FIM" || (vazioTermina && v.empty());
}

void TNFSeIniReader::LerRPS() {
  LerIdentificacaoNFSe();
  LerIdentificacaoRps();
  LerRpsSubstituido();
  LerNFSeCancelamento();
  LerPrestador();
  LerTomador();
  LerIntermediario();
  LerTransportadora();
  LerConstrucaoCivil();
  LerServico();
  LerDeducoes();
  LerImpostos();
  LerDespesas();
  LerGenericos();
  LerQuartos();
  LerItens();
  LerValores();
  LerValoresNFSe();
  LerCondicaoPagamento();
  LerOrgaoGerador();
  LerParcelas();
  LerComercioExterior();
  LerEvento();
  LerTribFederal();
  LerTotTrib();
  LerIBSCBS();
}

bool LerIniNFSe(std::string_view textoOuArquivo, TNFSe& nota, IVozuNFSeXProvider& provedor) {
  TNFSeIniReader leitor(nota, provedor);
  return leitor.LerIni(textoOuArquivo);
}

std::string GerarIniNFSe(const TNFSe& nota, IVozuNFSeXProvider& provedor, bool gerarTodasSecoes, bool documentar) {
  TNFSeIniWriter escritor(nota, provedor);
  escritor.GerarTodasSecoes = gerarTodasSecoes;
  escritor.Documentar = documentar;
  return escritor.GerarIni();
}

}  // namespace vero::documents::nfse
