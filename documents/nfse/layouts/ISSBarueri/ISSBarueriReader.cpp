/*
 * Fills the shared NFSe record from a return that is either fixed-column text or an XML answer.
 * LerXml is the entry point: it clears the record, picks the branch by searching the text for two
 * tags, and ends by passing the service description to LerItensDiscriminacao. In the text branch
 * LerPosicional sends each line to a helper chosen by its first character, and the helpers depend
 * on each other through NFSe: a withholding needs an item already added, and an item tests the ISS
 * flag set by the note line. In the XML branch LerXmlRetorno loads Document() and walks down from
 * its root. QuebradeLinha, taken from the provider at the start, is the marker that both branches
 * turn back into line breaks.
 */
#include "documents/nfse/layouts/ISSBarueri/ISSBarueriReader.h"

#include "documents/nfse/layouts/ISSBarueri/ISSBarueriCampos.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

using namespace issbarueri;
namespace rtl = vero::rtl;

namespace {

// Built on the first call and shared afterwards. Brazilian settings use the comma as decimal
// separator, so this suits the positional text; the XML invoice amount is parsed with Invariant()
// instead.
const rtl::TFormatSettings& Formato() {
  static const rtl::TFormatSettings fs = rtl::TFormatSettings::BrazilianPortuguese();
  return fs;
}
// Text that is not a number, blank columns included, yields padrao, so each caller chooses what an
// unreadable column means: 1 for a quantity, 0 for an amount.
double Numero(const std::string& texto, double padrao) { return rtl::StrToFloatDef(texto, padrao, Formato()); }
// Cuts a slice that has no entry in the field tables by building a throwaway text field, so it
// goes through the same TrechoFixo and TextoLidoFixo steps. Columns count from 1 and column 1 is
// the record type, so Trecho(linha, 2, 7) covers columns 2 to 8.
std::string Trecho(std::string_view linha, int inicio, int tamanho) {
  return TextoLidoFixo(TrechoFixo(TCampoFixo{{}, inicio, tamanho, TTipoFixo::Texto, {}}, linha));
}
// Takes dates without separators: "20240315" is 15 March 2024.
rtl::TDateTime DataCompacta(const std::string& texto) {
  return vero::foundation::TextoParaDataFormato(texto, "YYYYMMDD");
}
// With the marker "|", "a|b" becomes "a", CR LF, "b". An empty marker gives the replacement
// nothing to look for, so the text is returned as it came.
std::string ComQuebras(std::string_view texto, std::string_view marca) {
  if (marca.empty()) return std::string(texto);
  return rtl::StringReplace(texto, marca, "\r\n", rtl::rfReplaceAll);
}

double Decimal(const TVozuXmlNode* pai, std::string_view nome) { return LerDecimalFilho(pai, nome); }
// Does not test for empty text itself. A caller with an optional date has to check first, as the
// cancellation block of LerXmlRetorno does.
rtl::TDateTime DataIso(const TVozuXmlNode* pai, std::string_view nome) {
  return vero::foundation::TextoISOParaDataHora(LerTextoFilho(pai, nome));
}
// Looks for a child under two alternative names. The second is tried only when the first is
// absent, so nome wins if both exist.
const TVozuXmlNode* Primeiro(const TVozuXmlNode* pai, std::string_view nome, std::string_view outro) {
  const TVozuXmlNode* r = FilhoLocal(pai, nome);
  return r != nullptr ? r : FilhoLocal(pai, outro);
}

}  // namespace

// Returns false when there is no record to fill and raises when there is no text. Otherwise the
// result is true for positional text and whatever LerXmlRetorno returns for XML.
bool TNFSeR_ISSBarueri::LerXml() {
  if (NFSe == nullptr) return false;
  QuebradeLinha = Provider.GetConfigGeral().QuebradeLinha;
  if (Arquivo().empty()) throw rtl::Exception("Arquivo XML não carregado.");
  CarregarTabServicos(true);
  SetArquivo(NormatizarXml(Arquivo()));
  // Scope guard that empties the document on every way out, exceptions included. Node pointers
  // obtained while reading are therefore valid only until this method ends; values must be copied
  // into NFSe.
  struct TLiberar {
    TVozuXmlDocument& d;
    ~TLiberar() { d.Clear(); }
  } liberar{Document()};
  NFSe->Clear();
  // This class overrides VerificarSeNFSe to return true, so txmlNFSe is what gets stored here. It
  // is set after the Clear above so that the reset cannot undo it.
  tpXML = VerificarSeNFSe(Arquivo()) ? TtpXML::txmlNFSe : TtpXML::txmlRPS;
  NFSe->tpXML = tpXML;
  const std::string& texto = Arquivo();
  bool r = true;
  // The first tag is searched without its closing bracket, so it still matches when attributes
  // follow the name; the second must appear exactly as written. Text with neither tag is read as
  // positional.
  if (texto.find("<ConsultarNfeServPrestadoResposta") != std::string::npos ||
      texto.find("<CompNfe>") != std::string::npos)
    r = LerXmlRetorno();
  else
    LerPosicional(texto);
  LerItensDiscriminacao(NFSe->Servico.Discriminacao);
  return r;
}

// Splits on LF and drops a trailing CR, so both line-ending styles work. The loop runs while p <=
// size: for "ab" plus LF (size 3) the second pass starts at p = 3, sees an empty line, skips it
// and stops at p = 4. Every line writes to the same NFSe, so a later "2" line overwrites the
// fields it assigns, while "3" lines keep adding items.
void TNFSeR_ISSBarueri::LerPosicional(const std::string& Texto) {
  size_t p = 0;
  while (p <= Texto.size()) {
    size_t fim = Texto.find('\n', p);
    if (fim == std::string::npos) fim = Texto.size();
    std::string_view linha(Texto.data() + p, fim - p);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    if (!linha.empty()) {
      switch (linha[0]) {
        // What follows the marker is kept as the RPS number: a line ending in "PMB00245" gives
        // "45". Without the marker the whole trimmed line is kept. A "2" line read afterwards
        // replaces this number with its own.
        case '1': {
          const std::string t = rtl::Trim(linha);
          const size_t m = t.find("PMB002");
          const std::string desde = m == std::string::npos ? t : rtl::Trim(t.substr(m));
          NFSe->IdentificacaoRps.Numero = rtl::StringReplace(desde, "PMB002", "", rtl::rfReplaceAll);
          NFSe->Prestador.IdentificacaoPrestador.InscricaoMunicipal = Trecho(linha, 2, 7);
          break;
        }
        case '2': LerLinhaNota(linha); break;
        case '3': LerLinhaItem(linha); break;
        case '4': LerLinhaRetencao(linha); break;
        default: break;
      }
    }
    p = fim + 1;
  }
}

// The kLinhaNota table cuts the line into text members, and this method then converts them one by
// one. Empty Hora and DataCancelamento are tested before conversion because those columns may be
// blank.
void TNFSeR_ISSBarueri::LerLinhaNota(std::string_view Linha) {
  TLinhaNota l;
  LerRegistroFixo<TLinhaNota>(Linha, l, kLinhaNota);
  TNFSe& n = *NFSe;
  n.Numero = l.Numero;
  const rtl::TDateTime data = DataCompacta(l.Data);
  n.DataEmissao = data;
  // The time is cut again from the raw line, two digits each from columns 21, 23 and 25, because
  // the parser needs separators: "143005" becomes "14:30:05" and is added to the date.
  if (!l.Hora.empty()) {
    const std::string h = std::string(Trecho(Linha, 21, 2)) + ":" + Trecho(Linha, 23, 2) + ":" + Trecho(Linha, 25, 2);
    n.DataEmissao = data + rtl::StrToTime(h, Formato());
  }
  n.CodigoVerificacao = l.CodigoVerificacao;
  n.IdentificacaoRps.Serie = l.SerieRps;
  n.IdentificacaoRps.Numero = l.NumeroRps;
  bool ok = false;
  n.TipoTributacaoRPS = Provider.StrToTipoTributacaoRPS(ok, l.Tributacao);
  // Only an exact "S" counts as withheld and only an exact "C" as cancelled; any other text, blank
  // included, falls to the normal value.
  n.Servico.Valores.IssRetido = l.IssRetido == "S" ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
  n.SituacaoNfse = l.Situacao == "C" ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
  // Depends on the date alone and not on Situacao, so the cancellation data and the status are
  // filled independently.
  if (!l.DataCancelamento.empty()) {
    n.NfseCancelamento.Sucesso = true;
    n.NfseCancelamento.DataHora = DataCompacta(l.DataCancelamento);
  }
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = l.CpfCnpj;
  t.RazaoSocial = l.RazaoSocial;
  t.Endereco.Endereco = l.Logradouro;
  t.Endereco.Numero = l.NumeroEndereco;
  t.Endereco.Complemento = l.Complemento;
  t.Endereco.Bairro = l.Bairro;
  t.Endereco.xMunicipio = l.Cidade;
  t.Endereco.UF = l.UF;
  t.Endereco.CEP = l.CEP;
  t.Endereco.xPais = l.Pais;
  t.Contato.Email = l.Email;
  // The separator in this column is a fixed "|", unlike item descriptions, which use the
  // provider's configured marker.
  n.Servico.Discriminacao = rtl::StringReplace(l.Discriminacao, "|", "\r\n", rtl::rfReplaceAll);
}

// Adds one item per line and mirrors some of its data in the service record, where a later item
// overwrites an earlier one. The "2" line has to come first, because IssRetido, tested at the end,
// is set there.
void TNFSeR_ISSBarueri::LerLinhaItem(std::string_view Linha) {
  TLinhaItem l;
  LerRegistroFixo<TLinhaItem>(Linha, l, kLinhaItem);
  TDadosServico& s = NFSe->Servico;
  TItemServicoCollectionItem& i = *s.ItemServico.New();
  i.Quantidade = Numero(l.Quantidade, 1);
  i.Descricao = ComQuebras(l.Descricao, QuebradeLinha);
  s.Descricao = l.Descricao;
  i.CodServico = l.CodServico;
  s.CodigoMunicipio = l.CodServico;
  // Amount and rate arrive without a decimal separator and carry two implied decimals: "15000" is
  // 150.00 and "500" is 5.00. With a quantity of 2, ValorTotal becomes 300.00.
  i.ValorUnitario = Numero(l.ValorUnitario, 0) / 100;
  i.Aliquota = Numero(l.Aliquota, 0) / 100;
  s.Valores.Aliquota = i.Aliquota;
  i.ValorTotal = i.Quantidade * i.ValorUnitario;
  if (s.Valores.IssRetido == TnfseIssRetido::stRetencao) s.Valores.ValorIssRetido = i.ValorISS;
}

// Columns 2 and 3 hold the tax code and columns 4 to 18 the amount in cents, the same places the
// writer uses for its withholding records. "01" followed by 000000000012345 puts 123.45 in both
// ValorIr and ValorIRRF.
void TNFSeR_ISSBarueri::LerLinhaRetencao(std::string_view Linha) {
  // Only the four federal taxes the system names; a line before any item
  // has no item to carry it and is left out.
  TDadosServico& s = NFSe->Servico;
  if (s.ItemServico.Count() == 0) return;
  const std::string codigo = Trecho(Linha, 2, 2);
  const double valor = Numero(Trecho(Linha, 4, 15), 0) / 100;
  // The amounts belong to the whole note, so the first item carries them however many items were
  // read.
  TItemServicoCollectionItem& i = *s.ItemServico[0];
  if (codigo == "01") {
    s.Valores.ValorIr = valor;
    i.ValorIRRF = valor;
  } else if (codigo == "02") {
    s.Valores.ValorPis = valor;
    i.ValorPIS = valor;
  } else if (codigo == "03") {
    s.Valores.ValorCofins = valor;
    i.ValorCOFINS = valor;
  } else if (codigo == "04") {
    s.Valores.ValorCsll = valor;
    i.ValorCSLL = valor;
  }
}

// Accepts two shapes of answer, a list of provided-service notes or a single Nfe under the root,
// and reads both with the same code from the information group down. The nested lookups rely on
// FilhoLocal accepting a null parent.
bool TNFSeR_ISSBarueri::LerXmlRetorno() {
  // Emptied before loading so that the root check below cannot succeed on a tree left from an
  // earlier read.
  Document().Clear();
  if (Arquivo().find('<') != std::string::npos) CarregarDocumento();
  const TVozuXmlNode* raiz = Document().Root();
  if (raiz == nullptr) throw rtl::Exception("Arquivo XML vazio.");
  const TVozuXmlNode* nota = nullptr;
  if (const TVozuXmlNode* lista = FilhoLocal(raiz, "ListaNfeServPrestado"))
    nota = FilhoLocal(FilhoLocal(FilhoLocal(lista, "CompNfeServPrestado"), "NfeServPrestado"), "InfNfeServPrestado");
  else
    nota = FilhoLocal(FilhoLocal(raiz, "Nfe"), "InfNFe");
  // A missing group is skipped; a missing date still ends the read.
  TNFSe& n = *NFSe;
  n.SituacaoNfse = TStatusNFSe::snNormal;
  n.Numero = LerTextoFilho(nota, "NumeroNfe");
  n.SeriePrestacao = LerTextoFilho(nota, "SerieNfe");
  n.CodigoVerificacao = LerTextoFilho(nota, "CodigoVerificacao");
  n.DataEmissao = DataIso(nota, "DataEmissao");

  const TVozuXmlNode* pr = FilhoLocal(nota, "PrestadorServico");
  n.Prestador.RazaoSocial = LerTextoFilho(pr, "RazaoSocial");
  const TVozuXmlNode* idp = FilhoLocal(pr, "IdentificacaoPrestador");
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(idp, "InscricaoMunicipal");
  if (const TVozuXmlNode* cc = FilhoLocal(idp, "CpfCnpj"))
    n.Prestador.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(cc, "Cnpj");
  const TVozuXmlNode* ep = FilhoLocal(pr, "Endereco");
  n.Prestador.Endereco.Endereco = LerTextoFilho(ep, "Endereco");
  n.Prestador.Endereco.Numero = LerTextoFilho(ep, "NumeroEndereco");
  n.Prestador.Endereco.Bairro = LerTextoFilho(ep, "Bairro");
  n.Prestador.Endereco.CEP = LerTextoFilho(ep, "Cep");
  n.Prestador.Endereco.UF = LerTextoFilho(ep, "Uf");
  n.Prestador.Endereco.xMunicipio = LerTextoFilho(ep, "Cidade");

  // The declaration group has a different name in each shape. The outer name decides: once
  // DeclaracaoServicoPrestado exists, the other pair is not tried, even if its inner group is
  // missing.
  const TVozuXmlNode* decl = FilhoLocal(nota, "DeclaracaoServicoPrestado");
  decl = decl != nullptr ? FilhoLocal(decl, "InfDeclaracaoServicoPrestado")
                         : FilhoLocal(FilhoLocal(nota, "DeclaracaoPrestacaoServico"), "InfDeclaracaoPrestacaoServico");
  n.Competencia = DataIso(decl, "Competencia");
  const TVozuXmlNode* rps = FilhoLocal(decl, "Rps");
  n.IdentificacaoRps.Tipo = TTipoRPS::trRPS;
  n.DataEmissaoRps = DataIso(rps, "DataEmissao");
  const TVozuXmlNode* idr = FilhoLocal(rps, "IdentificacaoRps");
  n.IdentificacaoRps.Numero = LerTextoFilho(idr, "Numero");
  n.IdentificacaoRps.Serie = LerTextoFilho(idr, "Serie");

  const TVozuXmlNode* sv = Primeiro(decl, "ServicoPrestado", "Servico");
  TDadosServico& s = n.Servico;
  s.CodigoMunicipio = LerTextoFilho(sv, "CodigoServico");
  s.Descricao = ComQuebras(LerTextoFilho(sv, "DescricaoServico"), QuebradeLinha);
  s.Discriminacao = ComQuebras(LerTextoFilho(sv, "Discriminacao"), QuebradeLinha);
  n.InformacoesComplementares = LerTextoFilho(sv, "ObservacaoLocalTributado");
  {
    bool ok = false;
    // Passing through an integer removes leading zeros before the provider's lookup: "01" becomes
    // "1". Empty text stays empty, so a missing tag is not confused with "0", which is what
    // non-numeric text becomes.
    const std::string t = LerTextoFilho(sv, "IssRetido");
    s.Valores.IssRetido =
        Provider.StrToIssRetido(ok, t.empty() ? std::string() : std::to_string(rtl::StrToIntDef(t, 0)));
  }
  if (const TVozuXmlNode* vs = FilhoLocal(sv, "ValoresServicoPrestado")) {
    TValores& v = s.Valores;
    v.ValorIss = Decimal(vs, "ValorIss");
    v.Aliquota = Decimal(vs, "Aliquota");
    v.ValorServicos = Decimal(vs, "ValorServicos");
    v.ValorPis = Decimal(vs, "ValorPis");
    v.ValorCofins = Decimal(vs, "ValorCofins");
    v.ValorIr = Decimal(vs, "ValorIr");
    v.ValorCsll = Decimal(vs, "ValorCsll");
    v.ValorTotalTributos = Decimal(vs, "ValTotTributos");
    v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  }
  // An invoice group becomes a single instalment. Its amount uses a point as decimal separator, as
  // in "1234.56", hence the invariant settings and not Formato().
  if (const TVozuXmlNode* fat = FilhoLocal(sv, "Fatura")) {
    n.FormaPagamento = rtl::StrToIntDef(LerTextoFilho(fat, "FormaPagamentoFatura"), 0);
    auto* parcela = n.CondicaoPagamento.Parcelas.New();
    parcela->Parcela = LerTextoFilho(fat, "NumeroFatura");
    parcela->Valor = rtl::StrToFloatDef(LerTextoFilho(fat, "ValorFatura"), 0, rtl::TFormatSettings::Invariant());
  }

  const TVozuXmlNode* tm = FilhoLocal(decl, "TomadorServico");
  TDadosTomador& t = n.Tomador;
  t.RazaoSocial = LerTextoFilho(tm, "RazaoSocial");
  const TVozuXmlNode* idt = FilhoLocal(tm, "IdentificacaoTomador");
  t.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(idt, "InscricaoMunicipal");
  // CNPJ is tried first and CPF fills in when it is empty, since the customer may be a company or
  // a person.
  if (const TVozuXmlNode* cc = FilhoLocal(idt, "CpfCnpj")) {
    t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(cc, "Cnpj");
    if (t.IdentificacaoTomador.CNPJCPF.empty()) t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(cc, "Cpf");
  }
  t.Contato.Email = LerTextoFilho(FilhoLocal(tm, "Contato"), "Email");
  const TVozuXmlNode* et = FilhoLocal(tm, "Endereco");
  t.Endereco.Endereco = LerTextoFilho(et, "Endereco");
  t.Endereco.Numero = LerTextoFilho(et, "NumeroEndereco");
  t.Endereco.Complemento = LerTextoFilho(et, "ComplementoEndereco");
  t.Endereco.Bairro = LerTextoFilho(et, "Bairro");
  t.Endereco.CEP = LerTextoFilho(et, "Cep");
  t.Endereco.UF = LerTextoFilho(et, "Uf");
  t.Endereco.xMunicipio = LerTextoFilho(et, "Cidade");
  {
    bool ok = false;
    n.RegimeEspecialTributacao = Provider.StrToRegimeEspecialTributacao(ok, LerTextoFilho(decl, "RegimeEspecialTributacao"));
  }

  // Read after ValoresServicoPrestado on purpose of order: Aliquota and ValorIss are assigned
  // again here, so the figures of this group are the ones that remain. The total below still uses
  // ValorServicos from the earlier group.
  const TVozuXmlNode* vn = FilhoLocal(nota, "ValoresNfe");
  s.Valores.BaseCalculo = Decimal(vn, "BaseCalculo");
  s.Valores.Aliquota = Decimal(vn, "Aliquota");
  s.Valores.ValorIss = Decimal(vn, "ValorIss");
  s.Valores.ValorLiquidoNfse = Decimal(vn, "ValorLiquidoNfe");
  s.Valores.ValorTotalNotaFiscal =
      s.Valores.ValorServicos - s.Valores.DescontoCondicionado - s.Valores.DescontoIncondicionado;

  // The group alone does not cancel the note. Without a DataCancelamento, Sucesso stays false and
  // the status keeps the snNormal set at the start.
  if (const TVozuXmlNode* c = FilhoLocal(nota, "CancelamentoNFe")) {
    n.NfseCancelamento.Sucesso = false;
    const std::string data = LerTextoFilho(c, "DataCancelamento");
    if (!data.empty()) {
      n.NfseCancelamento.Sucesso = true;
      n.NfseCancelamento.DataHora = vero::foundation::TextoISOParaDataHora(data);
      n.MotivoCancelamento = LerTextoFilho(c, "MotivoCancelamento");
      n.SituacaoNfse = TStatusNFSe::snCancelado;
    }
  }
  DefinirLinkNFSe();
  return true;
}

}  // namespace vero::documents::nfse
