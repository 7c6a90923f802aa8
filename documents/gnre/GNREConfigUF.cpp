/*
 * Builds the query for one state's GNRE configuration and reads the answer into objects.
 * TTConfigUf takes the state-wide fields and hands the block of revenue codes to TRetReceita,
 * which fills one item per code and passes that code's text to five list readers. Flags in the
 * answer decide which lists are read, so the fields holding them must be loaded first. The readers
 * work on a current group that LerGrupo and SetGrupo change, which makes the order of the calls
 * matter.
 */
#include "documents/gnre/GNREConfigUF.h"

#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/gnre/GNREConfigUFCampos.h"
#include "documents/gnre/VozuGNREConfiguracoes.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::gnre {

namespace {

bool EhSim(const std::string& AValor) { return vero::rtl::SameText(AValor, "S"); }

bool Contem(const std::string& ATexto, std::string_view AParte) {
  return ATexto.find(AParte) != std::string::npos;
}

}  // namespace

// ---- TConsConfigUF ----

bool TConsConfigUF::GerarXML() {
  fGerador.SetArquivoFormatoXML("");
  fGerador.GerarGrupo(std::string("TConsultaConfigUf xmlns=\"") + cNameSpaceGNRE + "\"");
  GerarCampos(fGerador, *this, Trecho(campos::kConsultaConfigUf, "ambiente", "uf"));
  if (receita > 0) {
    GerarCampo(fGerador, CampoDe(campos::kConsultaConfigUf, "receita"), *this);
    // The service takes the courier choice for this one revenue code only.
    if (receita == cReceitaComCourier) {
      // Only the opening tag matches, since the closing one has a slash before the name. The
      // element must already be in the text, and a courier value other than S, even an empty one,
      // goes out as N.
      const std::string atributo = EhSim(courier) ? "<receita  courier=\"S\" " : "<receita  courier=\"N\" ";
      fGerador.SetArquivoFormatoXML(vero::rtl::StringReplace(fGerador.ArquivoFormatoXML(), "<receita", atributo,
                                                             vero::rtl::rfReplaceAll));
    }
  }
  fGerador.GerarGrupo("/TConsultaConfigUf");
  // The XML stays in the generator even when alerts make the result false.
  return fGerador.ListaDeAlertas().Count() == 0;
}

// ---- the lists of a revenue code ----

template <typename E>
bool TRetListaReceita<E>::LerXml() {
  if (fLeitor.LerGrupo(1, fTagLista).empty()) return false;
  int encontradas = 0;
  for (int n = 1; !fLeitor.LerGrupo(2, fTagEntrada, "", n).empty(); ++n) {
    LerEntrada(*fLista.New());
    ++encontradas;
  }
  // A list that is present but has no entries gets one blank entry, so a true result means at
  // least one item.
  if (encontradas == 0) fLista.New();
  return true;
}

// The template's body lives in this source file, so a new entry type needs its own instantiation
// here.
template class TRetListaReceita<TRetInfCodigoDescricao>;
template class TRetListaReceita<TRetInfCampoAdicional>;

void TRetCodigoDescricao::LerEntrada(TRetInfCodigoDescricao& AEntrada) {
  LerCampos(fLeitor, AEntrada, campos::kCodigoDescricao);
}

void TRetCampoAdicional::LerEntrada(TRetInfCampoAdicional& AEntrada) {
  LerCampos(fLeitor, AEntrada, campos::kCampoAdicional);
  if (Contem(fLeitor.Grupo(), "ns1:casasDecimais")) LerCampo(fLeitor, AEntrada, campos::kCasasDecimais);
}

namespace {

// A fresh reader of the kind gets the revenue code's text; what it finds
// moves into the item's list.
template <typename R, typename E>
void LerLista(std::unique_ptr<R>& ALeitor, const std::string& ATexto, bool ALer, TListaConfigUf<E>& ADestino) {
  // Replacing the reader even when the list is not wanted keeps the previous revenue code's data
  // out of it.
  ALeitor = std::make_unique<R>();
  ALeitor->Leitor().SetArquivo(ATexto);
  if (!ALer || !ALeitor->LerXml()) return;
  // Taking the first entry until none is left keeps the order and empties the reader's list.
  TListaConfigUf<E>& origem = ALeitor->Lista();
  while (origem.Count() > 0) ADestino.Add(origem.Extract(origem.Items(0)));
}

}  // namespace

// ---- TRetReceita ----

bool TRetReceita::LerXml() {
  if (fLeitor.LerGrupo(1, "ns1:receitas").empty()) return false;
  int encontradas = 0;
  for (int n = 1;; ++n) {
    const std::string texto = fLeitor.LerGrupo(2, "ns1:receita", "", n);
    if (texto.empty()) break;
    LerReceita(*fLista.New(), texto);
    ++encontradas;
  }
  if (encontradas == 0) fLista.New();
  return true;
}

void TRetReceita::LerReceita(TRetInfReceitaCollectionItem& AItem, const std::string& ATexto) {
  TRetInfReceita& r = AItem.receita;
  r.codigo = vero::rtl::StrToInt(fLeitor.LerAtributo("codigo").AsString());
  r.descricao = fLeitor.LerAtributo("descricao").AsString();
  if (Contem(ATexto, "courier")) r.courier = fLeitor.LerAtributo("courier").AsString();
  // This loads the exige flags tested below, so it must come before the lists are read.
  LerCampos(fLeitor, r, campos::kReceita);

  LerLista(fDetalhamentoReceita, ATexto, EhSim(r.exigeDetalhamentoReceita), AItem.detalhamentosReceita);
  LerLista(fProduto, ATexto, EhSim(r.exigeProduto), AItem.produtos);
  // Periods need both flags: S for the reference period with N for the assessment period leaves
  // the list empty.
  LerLista(fPeriodoApuracao, ATexto, EhSim(r.exigePeriodoReferencia) && EhSim(r.exigePeriodoApuracao),
           AItem.periodosApuracao);
  LerLista(fTipoDocumentoOrigem, ATexto, EhSim(r.exigeDocumentoOrigem), AItem.tiposDocumentosOrigem);
  LerLista(fCampoAdicional, ATexto, EhSim(r.exigeCamposAdicionais), AItem.camposAdicionais);
}

// ---- TTConfigUf ----

bool TTConfigUf::LerXml() {
  fLeitor.SetGrupo(fLeitor.Arquivo());
  const std::string config = fLeitor.LerGrupo(1, "ns1:TConfigUf");
  if (config.empty()) return false;

  LerCampos(fLeitor, *this, campos::kConfigUf);
  exigeUfFavorecida = vero::foundation::SeparaDados(config, "ns1:exigeUfFavorecida");
  LerCampos(fLeitor, enderecoObr, campos::kEnderecoObr);
  exigeReceita = vero::foundation::SeparaDados(config, "ns1:exigeReceita");

  if (EhSim(exigeReceita)) {
    const std::string lista = fLeitor.LerGrupo(2, "ns1:receitas");
    if (!lista.empty()) {
      receitas.Leitor().SetArquivo(lista);
      receitas.LerXml();
      // The summary is the first revenue code's, when there is one.
      if (!fLeitor.LerGrupo(3, "ns1:receita").empty()) {
        // The search above made the first revenue code the current group, so the whole block is
        // put back before the summary is read.
        fLeitor.SetGrupo(lista);
        LerCampos(fLeitor, *this, campos::kResumoReceitas);
      }
    }
  }
  // True means the configuration group was found, even if it brought no revenue codes.
  return true;
}

}  // namespace vero::documents::gnre
