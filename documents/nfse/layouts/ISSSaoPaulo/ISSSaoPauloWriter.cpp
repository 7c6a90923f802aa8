// ISSSaoPaulo's "RPS"; element tables in ISSSaoPauloCampos.h.

#include "documents/nfse/layouts/ISSSaoPaulo/ISSSaoPauloWriter.h"

#include "documents/nfse/VozuNFSeXIBSCBSCampos.h"
#include "documents/nfse/VozuNFSeXPaises.h"
#include "documents/nfse/layouts/ISSSaoPaulo/ISSSaoPauloCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;

// The rows' version: only 1.00 and 2.00 have windows of their own.
double Versao(TVersaoNFSe v) {
  // Other versions fall through to 0, a number below both layouts, and GerarFilhos hands the
  // result to the tables as the context version.
  if (v == TVersaoNFSe::ve100) return 1;
  if (v == TVersaoNFSe::ve200) return 2;
  return 0;
}

// Plain, exempt (Isento) and immune (Imune) taxation inside the municipality count alike;
// GerarFilhos writes MunicipioPrestacao for the remaining kinds.
bool TributadoNoMunicipio(TTipoTributacaoRPS t) {
  return t == TTipoTributacaoRPS::ttTribnoMun || t == TTipoTributacaoRPS::ttTribnoMunIsento ||
         t == TTipoTributacaoRPS::ttTribnoMunImune;
}

}  // namespace

void TNFSeW_ISSSaoPaulo::Configuracao() {
  // The base goes first so that the values set below are the ones that stay.
  TNFSeWProprio::Configuracao();
  // The classification codes are not this layout's, and the property goes
  // as "imovelobra" (GerarXMLIBSCBS).
  OcorrenciasCST = -1;
  OcorrenciasCSTReg = -1;
  OcorrenciascCredPres = -1;
  GerarDif = false;
  GerarImovel = false;
}

void TNFSeW_ISSSaoPaulo::AjustarOpcoes() {
  Opcoes().DecimalChar = '.';
  Opcoes().SuprimirDecimais = true;
}

// The namespace follows the provider's configuration for the RPS message, so a change of it
// belongs there and not in this class.
std::string TNFSeW_ISSSaoPaulo::NameSpaceRaiz() const { return Provider.GetConfigMsgDados().XmlRps.NameSpace; }

// A fraction with up to four places: 5 and 0.05 are both 0.05.
std::string TNFSeW_ISSSaoPaulo::Aliquota() const {
  const double a = NFSe->Servico.Valores.Aliquota;
  // Zero and negative rates go as a bare "0"; the mask below would give "0.00".
  if (a <= 0) return "0";
  // The mask keeps two to four places, so 2.5 becomes 0.025 and goes as "0.025". FormatFloat may
  // use the locale's comma, hence the replacement by a point.
  return vero::rtl::StringReplace(vero::rtl::FormatFloat("0.00##", NormatizarAliquota(a, true)), ",", ".",
                                  vero::rtl::rfReplaceAll);
}

// Elements are appended in the order they must appear, so moving a call moves its element in the
// XML.
void TNFSeW_ISSSaoPaulo::GerarFilhos(TVozuXmlNode& r) {
  using namespace isssaopaulo;  // NOLINT: the layout's tables
  TNFSe& nota = *NFSe;
  const bool v200 = VersaoNFSe == TVersaoNFSe::ve200;
  TValores& v = nota.Servico.Valores;
  // In 2.00 an initial amount of 1000 with a final amount of 0 gives 1000 in both. This changes
  // the note itself, and it must come before the tables read it.
  if (v200 && v.ValorInicialCobrado > 0 && v.ValorFinalCobrado == 0) v.ValorFinalCobrado = v.ValorInicialCobrado;
  const TNFSe& n = nota;
  // The options' break text and a real line break alike become the
  // provider's marker, the one the reader turns back into CR LF.
  const TRpsSaoPaulo s{n, Aliquota(),
                       vero::rtl::StringReplace(ComQuebraDoProvedor(n.Servico.Discriminacao), Opcoes().QuebraLinha,
                                                Provider.GetConfigGeral().QuebradeLinha, vero::rtl::rfReplaceAll)};
  const TContextoCampos contexto{.Versao = Versao(VersaoNFSe)};
  auto campos = [&](TVozuXmlNode& pai, Tabela<TRpsSaoPaulo> tabela) { GerarCampos(*this, pai, s, tabela, contexto); };
  // The 1 after the lengths makes the field required; MunicipioPrestacao calls AddCampo directly
  // because it passes 0, optional.
  auto texto = [&](TVozuXmlNode& pai, std::string_view tag, int16_t min, int16_t max, const std::string& valor) {
    pai.AppendChild(AddCampo(TFormatoCampo::fcTexto, "#1", tag, min, max, 1, valor, ""));
  };

  campos(r, kAssinatura);
  r.AppendChild(GerarGrupo(*this, "ChaveRPS", s, kChaveRPS, contexto));
  // TributacaoRPS needs the provider to translate its code, so it is written by hand between the
  // third and fourth rows of kRps. A row inserted among the first three would shift this split.
  campos(r, std::span(kRps, 3));
  texto(r, "TributacaoRPS", 1, 1, Provider.TipoTributacaoRPSToStr(n.TipoTributacaoRPS));
  campos(r, std::span(kRps).subspan(3));

  const TIdentificacao& t = n.Tomador.IdentificacaoTomador;
  // Letters count as well as digits here, while the intermediary below is judged by digits alone;
  // punctuation by itself is no document in either case.
  const bool temDoc = !fnd::OnlyAlphaNum(t.CNPJCPF).empty();
  // 1.00 knows no foreign taker.
  if (temDoc || (VersaoNFSe != TVersaoNFSe::ve100 && !t.NIF.empty())) {
    auto doc = CreateElement("CPFCNPJTomador");
    if (!t.CNPJCPF.empty())
      doc->AppendChild(AddCampoCNPJCPF("#1", "#1", t.CNPJCPF, true, true));
    else
      texto(*doc, "NIF", 1, 40, t.NIF);
    r.AppendChild(std::move(doc));
  }
  campos(r, kTomador);
  r.AppendChild(GerarGrupo(*this, "EnderecoTomador", s, kEnderecoTomador, contexto));
  campos(r, kEmailTomador);

  const TIdentificacao& i = n.Intermediario.IdentificacaoIntermediario;
  // Without a digit in the document the whole intermediary is left out, its kIntermediario rows
  // included.
  if (!fnd::OnlyNumber(i.CNPJCPF).empty()) {
    auto doc = CreateElement("CPFCNPJIntermediario");
    doc->AppendChild(AddCampoCNPJCPF("#1", "#1", i.CNPJCPF, true, true));
    r.AppendChild(std::move(doc));
    campos(r, kIntermediario);
  }

  campos(r, kServico);
  if (!TributadoNoMunicipio(n.TipoTributacaoRPS))
    r.AppendChild(AddCampo(TFormatoCampo::fcTexto, "#1", "MunicipioPrestacao", 1, 7, 0, n.Servico.CodigoMunicipio, ""));
  campos(r, kFinal);
  // Layout 2.00 takes one place or the other: the municipality code if there is one, else the
  // country as its two-letter code.
  if (v200) {
    if (!n.Servico.CodigoMunicipio.empty())
      texto(r, "cLocPrestacao", 7, 7, n.Servico.CodigoMunicipio);
    else
      texto(r, "cPaisPrestacao", 2, 2, VozuNFSeXConversao::CodigoPaisToISOAlfa2(n.Servico.CodigoPais));
  }
  // A cClassTrib alone is enough to write the group, even when GrupoIBSCBSPreenchido finds
  // nothing.
  if (GrupoIBSCBSPreenchido(n.IBSCBS) || !n.IBSCBS.valores.trib.gIBSCBS.cClassTrib.empty())
    r.AppendChild(GerarXMLIBSCBS(n.IBSCBS));
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSSaoPaulo::GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS) {
  auto no = TNFSeWProprio::GerarXMLIBSCBS(IBSCBS);
  const TDadosimovel& im = IBSCBS.imovel;
  const std::string& obra = NFSe->ConstrucaoCivil.CodigoObra;
  // Without a cCIB the property needs a street plus a works code, a CEP or a foreign postal code.
  // A works code with no street therefore gives no "imovelobra".
  if ((im.cCIB.empty() && im.Endereco.Logradouro.empty()) ||
      (im.cCIB.empty() && obra.empty() && im.Endereco.CEP.empty() && im.Endereco.endExt.cEndPost.empty()))
    return no;
  auto imovel = CreateElement("imovelobra");
  imovel->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#1", "inscImobFisc", 1, 30, 0, im.inscImobFisc, ""));
  // One identification goes out, in this precedence: cCIB, then works code, then full address.
  if (!im.cCIB.empty())
    imovel->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#1", "cCIB", 1, 8, 1, im.cCIB, ""));
  else if (!obra.empty())
    imovel->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#1", "cObra", 1, 30, 1, obra, ""));
  else
    imovel->AppendChild(GerarXMLEnderecoImovel(im.Endereco));
  no->AppendChild(std::move(imovel));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSSaoPaulo::GerarXMLDestinatario(const TDadosdaPessoa& dest) {
  using campos::kDest;
  auto no = CreateElement("dest");
  // One identification as well: CNPJ/CPF, else NIF, else the reason for having none.
  if (!dest.CNPJCPF.empty()) {
    no->AppendChild(AddCampoCNPJCPF("", "", dest.CNPJCPF, true, true));
  } else if (!dest.NIF.empty()) {
    no->AppendChild(GerarCampo(*this, kDest[0], dest));
  } else {
    // The shared row is constant, so a copy takes the new tag and keeps its format, lengths and
    // member.
    TDescricaoCampo<TDadosdaPessoa> naoNif = kDest[1];
    naoNif.Tag = "NaoNIF";
    no->AppendChild(GerarCampo(*this, naoNif, dest));
  }
  no->AppendChild(GerarCampo(*this, kDest[2], dest));
  no->AppendChild(GerarXMLEnderecoDestinatario(dest.Endereco));
  no->AppendChild(GerarCampo(*this, kDest[3], dest));
  no->AppendChild(GerarCampo(*this, kDest[4], dest));
  return no;
}

// The base's fields with the kind as a number: "01" goes as 1.
void TNFSeW_ISSSaoPaulo::GerarXMLCamposDocumento(TVozuXmlNode& no, const TdocumentosCollectionItem& d) {
  using campos::kDocumento;
  // A copy of the third row, changed to an integer of at least one digit; text that is no number
  // becomes 0. The rows before and after it are written around it to keep the table's order.
  TDescricaoCampo<TdocumentosCollectionItem> tipo = kDocumento[2];
  tipo.Formato = TFormatoCampo::fcInteiro;
  tipo.Min = 1;
  GerarCampos<TdocumentosCollectionItem>(*this, no, d, std::span(kDocumento, 2));
  no.AppendChild(GerarCampoValor(*this, tipo, TVariant(vero::rtl::StrToIntDef(tipo.Membro.Valor(d).AsString(), 0))));
  GerarCampos<TdocumentosCollectionItem>(*this, no, d, std::span(kDocumento).subspan(3));
}

}  // namespace vero::documents::nfse
