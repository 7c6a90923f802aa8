/*
 * Reads SmarAPD's two documents, which share hardly any names. The issued note comes as a
 * NOTA_FISCAL record made for printing: LerXmlNfse takes its fields, LerPrestador cuts the
 * provider out of the letterhead lines, and LerItens rebuilds the services and their sum, from
 * which the totals are then worked out. The RPS is the writer's own "nfd", and LerXmlRps takes it
 * back field by field. Both fill the same note object, and lists are emptied before they are
 * filled again.
 */
#include "documents/nfse/layouts/SmarAPD/SmarAPDReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/Comum/LeituraXml.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace fnd = vero::foundation;
using vero::rtl::Trim;

constexpr auto& Decimal = LerDecimal10Filho;

// For the dates of the RPS, which the writer puts day first; the issued note's date is read as
// fcData instead.
TDateTime DataBr(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcDataBr).AsDateTime();
}

// The text before the separator (empty without one) and after it (the
// whole text without one), as the printed lines are cut.
std::string Antes(const std::string& s, char c) {
  // The first separator counts. Blanks next to it stay, so callers trim: "Campinas - SP" cut at
  // the hyphen gives "Campinas " with its blank.
  const size_t p = s.find(c);
  return p == std::string::npos ? std::string() : s.substr(0, p);
}
// Cuts at the first separator as well, so later ones remain in the result: "A - B - C" gives " B -
// C", which can be cut again.
std::string Depois(const std::string& s, char c) {
  const size_t p = s.find(c);
  return p == std::string::npos ? s : s.substr(p + 1);
}

// Characters from..to (1-based, both included) of the text, empty when the
// range is empty.
std::string Trecho(const std::string& s, long de, long ate) {
  // Characters 2 to 4 of "ABCDE" are "BCD". Both ends are brought inside the text before the range
  // is tested, so a start beyond the end returns empty here, where substr would throw.
  if (de < 1) de = 1;
  if (ate > static_cast<long>(s.size())) ate = static_cast<long>(s.size());
  if (ate < de) return {};
  return s.substr(static_cast<size_t>(de - 1), static_cast<size_t>(ate - de + 1));
}

// The writer's "mmyyyy" is that month's first day; any other text is a
// day-first date.
TDateTime FatorGerador(const std::string& texto) {
  const std::string t = Trim(texto);
  // The digits test has to come before stoi, which throws on text that does not start with a
  // number. "032024" gives month 3 and year 2024, hence 1 March 2024.
  if (t.size() == 6 && fnd::OnlyNumber(t) == t) {
    const int mes = std::stoi(t.substr(0, 2));
    const int ano = std::stoi(t.substr(2));
    // EncodeDate is called for a valid month and year; "132024" has no month 13 and goes on to the
    // day-first parsing below.
    if (mes >= 1 && mes <= 12 && ano >= 1) return vero::rtl::EncodeDate(ano, mes, 1);
  }
  return fnd::TextoParaDataFormato(t, "DD/MM/YYYY");
}

}  // namespace

// Order matters in the second half: the amounts are read first, then the items, then the values
// derived from both.
bool TNFSeR_SmarAPD::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  NFSe->SituacaoNfse = TStatusNFSe::snNormal;
  const TVozuXmlNode* dados = nullptr;
  // The record may come wrapped in "nfdok" or with NewDataSet directly under the root.
  if (const TVozuXmlNode* ok = FilhoLocal(&ARaiz, "nfdok"))
    dados = FilhoLocal(ok, "NewDataSet");
  else
    dados = FilhoLocal(&ARaiz, "NewDataSet");
  const TVozuXmlNode* nota = FilhoLocal(dados, "NOTA_FISCAL");
  // Without a record the answer is still true, and the status set above is the one thing changed
  // in the note.
  if (nota == nullptr) return true;
  bool ok = false;
  NFSe->Numero = LerTextoFilho(nota, "NumeroNota");
  NFSe->CodigoVerificacao = LerTextoFilho(nota, "ChaveValidacao");
  // The record's one date serves as issue, RPS, competence and receipt date.
  const TDateTime emissao = LerConteudoTag(FilhoLocal(nota, "DataEmissao"), F::fcData).AsDateTime();
  NFSe->DataEmissaoRps = emissao;
  NFSe->Competencia = emissao;
  NFSe->DataEmissao = emissao;
  NFSe->dhRecebimento = emissao;
  NFSe->NaturezaOperacao = VozuNFSeXConversao::StrToNaturezaOperacao(ok, LerTextoFilho(nota, "NaturezaOperacao"));
  NFSe->OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(nota, "Observacao"));
  NFSe->MotivoCancelamento.clear();
  NFSe->Intermediario.IdentificacaoIntermediario.CNPJCPF.clear();
  // No cancellation date is read, so the issue date is used; DataEmissao has to be set before
  // this.
  if (LerTextoFilho(nota, "SituacaoNf") == "Cancelada") {
    NFSe->SituacaoNfse = TStatusNFSe::snCancelado;
    NFSe->NfseCancelamento.DataHora = NFSe->DataEmissao;
  }
  NFSe->IdentificacaoRps.Numero = LerTextoFilho(nota, "NumeroRps");
  NFSe->IdentificacaoRps.Tipo = TTipoRPS::trRPS;
  // The ID takes the digits alone, so "2024/15" becomes "202415".
  NFSe->InfID.ID = fnd::OnlyNumber(NFSe->Numero);
  LerPrestador(nota);
  TDadosTomador& t = NFSe->Tomador;
  t.RazaoSocial = LerTextoFilho(nota, "ClienteNomeRazaoSocial");
  t.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(nota, "ClienteInscricaoMunicipal");
  t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(nota, "ClienteCNPJCPF");
  t.Endereco.TipoLogradouro.clear();
  t.Endereco.Endereco = LerTextoFilho(nota, "ClienteEndereco");
  t.Endereco.Numero = LerTextoFilho(nota, "ClienteNumeroLogradouro");
  t.Endereco.Complemento.clear();
  t.Endereco.TipoBairro.clear();
  t.Endereco.Bairro = LerTextoFilho(nota, "ClienteBairro");
  // The record names the city but gives no code, so "0" stands for an unknown one.
  t.Endereco.CodigoMunicipio = "0";
  t.Endereco.xMunicipio = LerTextoFilho(nota, "ClienteCidade");
  t.Endereco.UF = LerTextoFilho(nota, "ClienteUF");
  t.Endereco.CEP = LerTextoFilho(nota, "ClienteCEP");
  t.Contato.Email = LerTextoFilho(nota, "ClienteEmail");
  t.Contato.Telefone = LerTextoFilho(nota, "ClienteFone");
  TDadosServico& s = NFSe->Servico;
  TValores& v = s.Valores;
  s.CodigoCnae = LerTextoFilho(nota, "CodigoAtividade");
  s.CodigoMunicipio.clear();
  v.Aliquota = Decimal(nota, "Aliquota");
  // The amount is read when the text is exactly "true"; otherwise ValorIssRetido is not touched
  // here.
  if (LerTextoFilho(nota, "ImpostoRetido") == "true") {
    v.IssRetido = TnfseIssRetido::stRetencao;
    v.ValorIssRetido = Decimal(nota, "ISSQNCliente");
  } else {
    v.IssRetido = TnfseIssRetido::stNormal;
  }
  v.ValorPis = Decimal(nota, "Pis");
  v.ValorCofins = Decimal(nota, "Cofins");
  v.ValorInss = Decimal(nota, "Inss");
  v.ValorIr = Decimal(nota, "Irrf");
  v.ValorCsll = Decimal(nota, "Csll");
  // The record's tax fields are read as amounts, so rates left in the note object are set to zero.
  v.AliquotaPis = v.AliquotaCofins = v.AliquotaInss = v.AliquotaIr = v.AliquotaCsll = 0;
  s.Discriminacao.clear();
  s.CodigoTributacaoMunicipio = LerTextoFilho(nota, "CodigoAtividade");
  // Has to run before the totals: it restarts and sums ValorServicos, and with at least one item
  // it also replaces the rate read above.
  LerItens(nota);
  // Services of 200 at a rate of 5 give 10; the rate is a percentage, hence the division.
  v.ValorIss = v.ValorServicos * v.Aliquota / 100;
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  // Needs RetencoesFederais from the line before. Services of 1000 with 50 of ISS withheld, 61.50
  // of federal taxes and no deductions or discounts leave 888.50.
  v.ValorLiquidoNfse = v.ValorServicos - (v.ValorDeducoes + v.DescontoCondicionado + v.DescontoIncondicionado +
                                          v.ValorIssRetido + v.RetencoesFederais);
  v.BaseCalculo = v.ValorLiquidoNfse;
  // Takes off the discounts alone, so withheld taxes stay in this total.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  DefinirLinkNFSe();
  return true;
}

// The provider has no fields of its own in the record, so the parts are cut from the letterhead by
// their separators and by fixed positions. A change in the printed layout changes what is found
// here.
void TNFSeR_SmarAPD::LerPrestador(const TVozuXmlNode* ANota) {
  TDadosPrestador& p = NFSe->Prestador;
  p.RazaoSocial = LerTextoFilho(ANota, "TimbreContribuinteLinha1");
  const std::string linha2 = LerTextoFilho(ANota, "TimbreContribuinteLinha2");
  p.Endereco.Endereco = Trim(Antes(linha2, ','));
  const size_t virgula = linha2.find(',');
  const size_t hifen = linha2.find('-');
  // find counts from 0 and Trecho from 1, so +2 is the character after the comma, and the hyphen's
  // index as it stands is the character before the hyphen. In "Rua A, 123 - Centro" the comma is
  // at 5 and the hyphen at 11: characters 7 to 11 are " 123 ", trimmed to "123". Without a hyphen
  // the range is empty and so is the number.
  const long de = virgula == std::string::npos ? 1 : static_cast<long>(virgula) + 2;
  const long ate = hifen == std::string::npos ? 0 : static_cast<long>(hifen);
  p.Endereco.Numero = Trim(Trecho(linha2, de, ate));
  p.Endereco.Bairro = Trim(Depois(linha2, '-'));
  p.Endereco.Complemento.clear();
  // Drops what precedes the first hyphen, then cuts the rest at the next one: "X - Campinas - SP"
  // leaves "Campinas - SP", hence the city "Campinas" and the state "SP".
  const std::string cidade = Trim(Depois(LerTextoFilho(ANota, "TimbreContribuinteLinha3"), '-'));
  p.Endereco.xMunicipio = Trim(Antes(cidade, '-'));
  p.Endereco.UF = Trim(Depois(cidade, '-'));
  p.Contato.Email.clear();
  p.Contato.Telefone = LerTextoFilho(ANota, "TelefoneTomador");
  const std::string linha4 = LerTextoFilho(ANota, "TimbreContribuinteLinha4");
  const size_t pos = linha4.find("CPF/CNPJ:");
  // P is the label's position counted from 1, or 0 without it. With the label at 31, the municipal
  // registration is characters 22 to 29, and the document starts at 41, past the label's nine
  // characters and one more. With P at 0 the first range ends before it starts, so the
  // registration is empty.
  const long P = pos == std::string::npos ? 0 : static_cast<long>(pos) + 1;
  p.IdentificacaoPrestador.InscricaoMunicipal = Trim(Trecho(linha4, 22, P - 2));
  p.IdentificacaoPrestador.CNPJCPF = Trim(Trecho(linha4, P + 10, static_cast<long>(linha4.size())));
}

// Rebuilds the list, the joined description and the services' sum from zero, so a second reading
// does not add to the first.
void TNFSeR_SmarAPD::LerItens(const TVozuXmlNode* ANota) {
  TDadosServico& s = NFSe->Servico;
  s.ItemServico.Clear();
  s.Discriminacao.clear();
  s.Valores.ValorServicos = 0;
  // The withheld amount belongs to the whole note, so it is read once, outside the loop.
  const double issCliente = Decimal(ANota, "ISSQNCliente");
  for (const TVozuXmlNode* e : ANota->ChildNodes().FindAllLocal("ITENS")) {
    TItemServicoCollectionItem& it = *s.ItemServico.New();
    it.Quantidade = Decimal(e, "Quantidade");
    it.ItemListaServico = LerTextoFilho(e, "CodigoAtividade");
    it.xItemListaServico = ObterDescricaoServico(it.ItemListaServico);
    it.Descricao = ComQuebrasRestauradas(LerTextoFilho(e, "Servico"));
    // The break goes before each description but the first: "A" and "B" give "A", a line end and
    // "B", with none left over at the end.
    if (!s.Discriminacao.empty()) s.Discriminacao += "\r\n";
    s.Discriminacao += it.Descricao;
    it.ValorUnitario = Decimal(e, "ValorUnitario");
    it.ValorTotal = Decimal(e, "ValorTotal");
    it.Aliquota = Decimal(e, "Aliquota");
    it.Tributavel = TnfseSimNao::snSim;
    if (LerTextoFilho(e, "ImpostoRetido") == "true") {
      s.Valores.IssRetido = TnfseIssRetido::stRetencao;
      // Assigned and not added, so three withheld items still count the note's amount once.
      s.Valores.ValorIssRetido = issCliente;
    } else {
      s.Valores.IssRetido = TnfseIssRetido::stNormal;
    }
    // The service has one rate, so the last item's remains, and the caller works out the ISS with
    // it.
    s.Valores.Aliquota = it.Aliquota;
    s.Valores.ValorServicos += it.ValorTotal;
  }
}

// The names are those of the writer's tables, looked up under the root. Amounts are taken as
// written, and the item total is the one value calculated here.
bool TNFSeR_SmarAPD::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  bool ok = false;
  NFSe->IdentificacaoRps.Serie = LerTextoFilho(r, "codseriedocumento");
  NFSe->IdentificacaoRps.Numero = LerTextoFilho(r, "numerort");
  NFSe->DataEmissaoRps = DataBr(r, "dataemissaort");
  NFSe->Competencia = FatorGerador(LerTextoFilho(r, "fatorgerador"));
  NFSe->NaturezaOperacao = VozuNFSeXConversao::StrToNaturezaOperacao(ok, LerTextoFilho(r, "codnaturezaoperacao"));
  NFSe->Prestador.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(r, "inscricaomunicipalemissor");
  NFSe->DataEmissao = DataBr(r, "dataemissao");
  TDadosTomador& t = NFSe->Tomador;
  t.RazaoSocial = LerTextoFilho(r, "razaotomador");
  t.NomeFantasia = LerTextoFilho(r, "nomefantasiatomador");
  t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(r, "cpfcnpjtomador");
  t.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(r, "inscricaoestadualtomador");
  t.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(r, "inscricaomunicipaltomador");
  // The writer sends "O" for a taker abroad, so this brings the city code back to the value
  // TipoPessoa tests for. For the other kinds of person the code is not in the document and
  // becomes "0".
  t.Endereco.CodigoMunicipio = LerTextoFilho(r, "tppessoa") == "O" ? "9999999" : "0";
  t.Endereco.Endereco = LerTextoFilho(r, "enderecotomador");
  t.Endereco.Numero = LerTextoFilho(r, "numeroendereco");
  t.Endereco.xMunicipio = LerTextoFilho(r, "cidadetomador");
  t.Endereco.UF = LerTextoFilho(r, "estadotomador");
  t.Endereco.xPais = LerTextoFilho(r, "paistomador");
  t.Endereco.CEP = LerTextoFilho(r, "ceptomador");
  t.Endereco.Bairro = LerTextoFilho(r, "bairrotomador");
  t.Contato.Telefone = LerTextoFilho(r, "fonetomador");
  t.Contato.Email = LerTextoFilho(r, "emailtomador");
  NFSe->OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(r, "observacao"));
  if (const TVozuXmlNode* tb = FilhoLocal(r, "tbfatura")) {
    TParcelasCollection& parcelas = NFSe->CondicaoPagamento.Parcelas;
    // Emptied inside the test, so a document without "tbfatura" leaves the instalments in the note
    // object alone.
    parcelas.Clear();
    for (const TVozuXmlNode* f : tb->ChildNodes().FindAllLocal("fatura")) {
      TParcelasCollectionItem& p = *parcelas.New();
      p.Parcela = LerTextoFilho(f, "numfatura");
      p.DataVencimento = DataBr(f, "vencimentofatura");
      p.Valor = Decimal(f, "valorfatura");
    }
  }
  if (const TVozuXmlNode* tb = FilhoLocal(r, "tbservico")) {
    TItemServicoCollection& itens = NFSe->Servico.ItemServico;
    itens.Clear();
    for (const TVozuXmlNode* e : tb->ChildNodes().FindAllLocal("servico")) {
      TItemServicoCollectionItem& it = *itens.New();
      it.Quantidade = Decimal(e, "quantidade");
      it.Descricao = ComQuebrasRestauradas(LerTextoFilho(e, "descricao"));
      it.CodServico = LerTextoFilho(e, "codatividade");
      it.ValorUnitario = Decimal(e, "valorunitario");
      it.Aliquota = Decimal(e, "aliquota");
      // The service rows carry no total: a quantity of 3 at 0.1234 gives 0.3702, not rounded here.
      it.ValorTotal = it.Quantidade * it.ValorUnitario;
      NFSe->Servico.Valores.IssRetido =
          LerTextoFilho(e, "impostoretido") == "True" ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
    }
  }
  NFSe->Transportadora.xNomeTrans = LerTextoFilho(r, "razaotransportadora");
  NFSe->Transportadora.xCpfCnpjTrans = LerTextoFilho(r, "cpfcnpjtransportadora");
  NFSe->Transportadora.xEndTrans = LerTextoFilho(r, "enderecotransportadora");
  TValores& v = NFSe->Servico.Valores;
  v.ValorPis = Decimal(r, "pis");
  v.ValorCofins = Decimal(r, "cofins");
  v.ValorCsll = Decimal(r, "csll");
  v.ValorIr = Decimal(r, "irrf");
  v.ValorInss = Decimal(r, "inss");
  v.JustificativaDeducao = LerTextoFilho(r, "descdeducoesconstrucao");
  v.ValorDeducoes = Decimal(r, "totaldeducoesconstrucao");
  return true;
}

}  // namespace vero::documents::nfse
