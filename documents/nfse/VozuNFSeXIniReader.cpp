/*
 * Fills a note from INI text: LerIni loads the text into a local INI object, drops the sections a
 * layout claims for itself, and LerRPS runs the section readers over what is left. Those readers
 * share ini_, which is set only while LerIni runs, so Ini() must not be used outside it. Two free
 * functions wrap the reader and the writer for callers that hold a note and a provider.
 */
#include "documents/nfse/VozuNFSeXIniReader.h"

#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "foundation/runtime/StringList.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfse {

TNFSeIniReader::TNFSeIniReader(TNFSe& nota, IVozuNFSeXProvider& provedor) : nota_(nota), provedor_(provedor) {
  contexto_.Provedor = &provedor_;
}

bool TNFSeIniReader::LerIni(std::string_view textoOuArquivo) {
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(textoOuArquivo, ini);
  if (SecaoDoLeiaute) {
    vero::rtl::TStringList secoes;
    ini.ReadSections(secoes);
    // The names were copied out before the first erase, so removing a section does not shift this
    // loop.
    for (int i = 0; i < secoes.Count(); ++i)
      if (SecaoDoLeiaute(secoes[i])) ini.EraseSection(secoes[i]);
  }
  ini_ = &ini;
  // Declared after ini and so destroyed before it: ini_ is null again before the object goes, also
  // when a section reader throws.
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
  // The default makes a missing section or a missing key end the list, so the numbering must have
  // no gaps.
  const std::string v = ini_->ReadString(secao, chave, "FIM");
  return v == "FIM" || (vazioTermina && v.empty());
}

// LerTribFederal must stay after LerValores, since it overwrites the PIS/COFINS base, rates and
// CSTPis that "Valores" may have set.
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

bool LerIniNFSe(std::string_view textoOuArquivo, TNFSe& nota, IVozuNFSeXProvider& provedor,
                const std::function<bool(std::string_view)>& secaoDoLeiaute) {
  TNFSeIniReader leitor(nota, provedor);
  leitor.SecaoDoLeiaute = secaoDoLeiaute;
  return leitor.LerIni(textoOuArquivo);
}

std::string GerarIniNFSe(const TNFSe& nota, IVozuNFSeXProvider& provedor, bool gerarTodasSecoes, bool documentar) {
  TNFSeIniWriter escritor(nota, provedor);
  escritor.GerarTodasSecoes = gerarTodasSecoes;
  escritor.Documentar = documentar;
  return escritor.GerarIni();
}

}  // namespace vero::documents::nfse
