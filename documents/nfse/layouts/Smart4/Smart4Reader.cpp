#include "documents/nfse/layouts/Smart4/Smart4Reader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

double Decimal(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcDecimal10).AsDouble();
}

double Decimal4(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcDecimal4).AsDouble();
}

bool TemDigitos(const std::string& s) { return !fnd::OnlyNumber(s).empty(); }

// The date element followed by its time when that holds digits; 0 when
// the text holds none.
TDateTime DataHora(const TVozuXmlNode* no, std::string_view data, std::string_view hora) {
  std::string texto = LerTextoFilho(no, data);
  const std::string h = LerTextoFilho(no, hora);
  if (TemDigitos(h)) texto += " " + h;
  if (!TemDigitos(texto)) return 0;
  return fnd::TextoParaDataHora(texto, "DD/MM/YYYY hh:nn:ss");
}

}  // namespace

bool TNFSeR_Smart4::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = FilhoLocal(&ARaiz, "NOTA");
  if (r == nullptr) r = &ARaiz;
  TNFSe& n = *NFSe;
  n.NfseCancelamento.DataHora = DataHora(r, "DATACANCEL", "HORACANCEL");
  n.MotivoCancelamento = LerTextoFilho(r, "MOTIVOCANCEL");
  n.JustificativaCancelamento = LerTextoFilho(r, "JUSTCANCEL");
  n.NfseCancelamento.Sucesso =
      n.NfseCancelamento.DataHora > 0 || !n.MotivoCancelamento.empty() || !n.JustificativaCancelamento.empty();
  if (n.NfseCancelamento.Sucesso) n.SituacaoNfse = TStatusNFSe::snCancelado;
  n.Link = vero::rtl::StringReplace(LerTextoFilho(r, "LINK"), "&amp;", "&", vero::rtl::rfReplaceAll);
  n.NumeroLote = LerTextoFilho(r, "LOTE");
  n.Numero = LerTextoFilho(r, "COD");
  n.Situacao = LerInteiroFilho(r, "SITCOD");
  n.InfID.ID = n.Numero;
  n.IdentificacaoRps.Numero = LerTextoFilho(r, "SEQUENCIA");
  n.CodigoVerificacao = LerTextoFilho(r, "RPS");
  const int mes = LerInteiroFilho(r, "MESCOMP");
  const int ano = LerInteiroFilho(r, "ANOCOMP");
  if (mes > 0 && ano > 0)
    n.Competencia = fnd::TextoParaDataFormato(std::to_string(ano) + "/" + fnd::Poem_Zeros(mes, 2), "YYYY/MM/DD");
  n.DataEmissao = DataHora(r, "DATA", "HORA");
  n.OptanteSimplesNacional = LerTextoFilho(r, "PRESTSUPERSIMP") == "S" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  n.OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(r, "OBSSERVICO"));
  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  s.ItemListaServico = LerTextoFilho(r, "ATIVCOD");
  s.xItemListaServico = LerTextoFilho(r, "ATIVDESC");
  s.CodigoMunicipio = LerTextoFilho(r, "TOMMUNICIPIOCOD");
  s.MunicipioIncidencia = LerInteiroFilho(r, "TOMMUNICIPIOCOD");
  const std::string retido = LerTextoFilho(r, "RETIDO");
  if (retido == "N") v.IssRetido = TnfseIssRetido::stNormal;
  if (retido == "S") v.IssRetido = TnfseIssRetido::stRetencao;
  v.BaseCalculo = Decimal(r, "BASECALC");
  v.ValorServicos = Decimal(r, "VALORTOTALSERVICOS");
  v.ValorIss = Decimal(r, "IMPOSTO");
  v.ValorDeducoes = Decimal(r, "DEDUCAO");
  v.valorOutrasRetencoes = Decimal(r, "RETENCAO");
  v.ValorPis = Decimal(r, "PIS");
  v.ValorCofins = Decimal(r, "COFINS");
  v.ValorInss = Decimal(r, "INSS");
  v.ValorIr = Decimal(r, "IR");
  v.ValorCsll = Decimal(r, "CSLL");
  v.ValorIssRetido = Decimal(r, "RETENCAO");
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  for (const char* tag : {"IPI", "OUTRASRETENCOES", "OUTROSTRIBUTOS", "CIDE", "IOF", "ICMS"})
    v.OutrasRetencoes += Decimal(r, tag);
  v.Aliquota = Decimal4(r, "ALIQUOTA");
  TDadosPrestador& p = n.Prestador;
  p.RazaoSocial = LerTextoFilho(r, "PRESTNOMERAZAO");
  p.NomeFantasia = p.RazaoSocial;
  p.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(r, "PRESTCPFCNPJ");
  p.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(r, "PRESTCODMOBILIARIO");
  p.Endereco.Endereco = LerTextoFilho(r, "PRESTPREFIXODESC") + " " + LerTextoFilho(r, "PRESTLOGDESC");
  p.Endereco.Numero = LerTextoFilho(r, "PRESTNUMERO");
  p.Endereco.Bairro = LerTextoFilho(r, "PRESTBAIRRODESC");
  p.Endereco.CodigoMunicipio = LerTextoFilho(r, "PRESTMUNICIPIOCOD");
  p.Endereco.xMunicipio = LerTextoFilho(r, "PRESTMUNICIPIODESC");
  p.Endereco.UF = LerTextoFilho(r, "PRESTMUNICIPIOUF");
  p.Endereco.CEP = LerTextoFilho(r, "PRESTCEP");
  TDadosTomador& t = n.Tomador;
  t.RazaoSocial = LerTextoFilho(r, "TOMNOMERAZAO");
  t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(r, "TOMCPFCNPJ");
  t.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(r, "TOMINSCRICAOMUN");
  t.Endereco.Endereco = LerTextoFilho(r, "TOMPREFIXODESC") + " " + LerTextoFilho(r, "TOMLOGDESC");
  t.Endereco.Numero = LerTextoFilho(r, "TOMNUMERO");
  t.Endereco.Bairro = LerTextoFilho(r, "TOMBAIRRODESC");
  t.Endereco.CodigoMunicipio = LerTextoFilho(r, "TOMMUNICIPIOCOD");
  t.Endereco.xMunicipio = LerTextoFilho(r, "TOMMUNICIPIODESC");
  t.Endereco.UF = LerTextoFilho(r, "TOMMUNICIPIOUF");
  t.Endereco.CEP = LerTextoFilho(r, "TOMCEP");
  if (const TVozuXmlNode* servicos = FilhoLocal(r, "SERVICOS")) {
    s.ItemServico.Clear();
    for (const TVozuXmlNode* e : servicos->ChildNodes().FindAllLocal("SERVICO")) {
      TItemServicoCollectionItem& it = *s.ItemServico.New();
      it.CodServico = LerTextoFilho(e, "CODIGO");
      it.Descricao = ComQuebrasRestauradas(LerTextoFilho(e, "DESCRICAO"));
      it.Quantidade = Decimal(e, "QUANTIDADE");
      it.ValorUnitario = Decimal(e, "VALOR");
      it.DescontoIncondicionado = Decimal(e, "DESCONTO");
      it.ValorTotal = it.Quantidade * it.ValorUnitario;
      it.Tributavel = TnfseSimNao::snSim;
    }
  }
  v.ValorLiquidoNfse =
      v.ValorServicos - (v.ValorDeducoes + v.DescontoCondicionado + v.DescontoIncondicionado + v.ValorIssRetido);
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  return true;
}

bool TNFSeR_Smart4::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  TNFSe& n = *NFSe;
  n.NumeroLote = LerTextoFilho(r, "LOTE");
  n.IdentificacaoRps.Numero = LerTextoFilho(r, "SEQUENCIA");
  TDateTime emissao = 0;
  if (!vero::rtl::TryStrToDateTime(LerTextoFilho(r, "DATAEMISSAO") + " " + LerTextoFilho(r, "HORAEMISSAO"), emissao,
                                   vero::rtl::TFormatSettings::BrazilianPortuguese()))
    emissao = 0;
  n.DataEmissao = emissao;
  n.Situacao = LerInteiroFilho(r, "SITUACAO");
  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  s.ItemListaServico = LerTextoFilho(r, "ATIVIDADE");
  s.Discriminacao = ComQuebrasRestauradas(LerTextoFilho(r, "OBSERVACAO"));
  v.IssRetido = LerTextoFilho(r, "RETIDO") == "S" ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
  v.Aliquota = Decimal(r, "ALIQUOTAAPLICADA");
  v.ValorDeducoes = Decimal(r, "DEDUCAO");
  v.valorOutrasRetencoes = Decimal(r, "IMPOSTO");
  v.ValorIssRetido = Decimal(r, "RETENCAO");
  v.ValorPis = Decimal(r, "PIS");
  v.ValorCofins = Decimal(r, "COFINS");
  v.ValorInss = Decimal(r, "INSS");
  v.ValorIr = Decimal(r, "IR");
  v.ValorCsll = Decimal(r, "CSLL");
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(r, "CPFCNPJ");
  t.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(r, "RGIE");
  t.RazaoSocial = LerTextoFilho(r, "NOMERAZAO");
  t.NomeFantasia = LerTextoFilho(r, "NOMEFANTASIA");
  t.Endereco.CodigoMunicipio = LerTextoFilho(r, "MUNICIPIO");
  t.Endereco.Bairro = LerTextoFilho(r, "BAIRRO");
  t.Endereco.CEP = LerTextoFilho(r, "CEP");
  t.Endereco.TipoLogradouro = LerTextoFilho(r, "PREFIXO");
  t.Endereco.Endereco = LerTextoFilho(r, "LOGRADOURO");
  t.Endereco.Complemento = LerTextoFilho(r, "COMPLEMENTO");
  t.Endereco.Numero = LerTextoFilho(r, "NUMERO");
  t.Contato.Email = LerTextoFilho(r, "EMAIL");
  n.Vencimento = fnd::TextoParaDataFormato(LerTextoFilho(r, "DATAVENCIMENTO"), "DD/MM/YYYY");
  if (const TVozuXmlNode* servicos = FilhoLocal(r, "SERVICOS")) {
    s.ItemServico.Clear();
    for (const TVozuXmlNode* e : servicos->ChildNodes().FindAllLocal("SERVICO")) {
      TItemServicoCollectionItem& it = *s.ItemServico.New();
      it.Descricao = ComQuebrasRestauradas(LerTextoFilho(e, "DESCRICAO"));
      it.ValorUnitario = Decimal(e, "VALORUNIT");
      it.Quantidade = Decimal4(e, "QUANTIDADE");
      it.ValorTotal = it.Quantidade * it.ValorUnitario;
      it.DescontoIncondicionado = Decimal(e, "DESCONTO");
    }
  }
  return true;
}

}  // namespace vero::documents::nfse
