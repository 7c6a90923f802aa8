#include "documents/nfse/layouts/Comum/NotaEmitida.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;

constexpr std::string_view kFormatoDataHora = "DD/MM/YYYY hh:nn:ss";

bool TemDigitos(const std::string& s) { return !fnd::OnlyNumber(s).empty(); }

// The date text with its time when that holds digits; empty when the
// whole holds none.
std::string TextoDataHora(const TVozuXmlNode* no, std::string_view data, std::string_view hora) {
  std::string texto = LerTextoFilho(no, data);
  const std::string h = LerTextoFilho(no, hora);
  if (TemDigitos(h)) texto += " " + h;
  return TemDigitos(texto) ? texto : std::string();
}

}  // namespace

const TVozuXmlNode* RegistroNotaEmitida(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* no = FilhoLocal(&ARaiz, "NOTA");
  return no != nullptr ? no : &ARaiz;
}

vero::rtl::TDateTime DataHoraNotaEmitida(const TVozuXmlNode* no, std::string_view data, std::string_view hora) {
  const std::string texto = TextoDataHora(no, data, hora);
  return texto.empty() ? 0 : fnd::TextoParaDataHora(texto, kFormatoDataHora);
}

vero::rtl::TDateTime EmissaoDoRpsEmitido(const TVozuXmlNode* no) {
  vero::rtl::TDateTime emissao = 0;
  if (!vero::rtl::TryStrToDateTime(LerTextoFilho(no, "DATAEMISSAO") + " " + LerTextoFilho(no, "HORAEMISSAO"), emissao,
                                   vero::rtl::TFormatSettings::BrazilianPortuguese()))
    emissao = 0;
  return emissao;
}

void LerNotaEmitida(TNFSe& n, const TVozuXmlNode* ANota, const TLeiauteNotaEmitida& l,
                    const TRestaurarQuebras& quebras) {
  const TVozuXmlNode* r = ANota;
  const auto valor = [&l](const TVozuXmlNode* no, std::string_view nome) {
    return LerConteudoTag(FilhoLocal(no, nome), l.FormatoValor).AsDouble();
  };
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
  if (l.Emissao == TEmissaoNotaEmitida::SempreComHora) {
    const std::string emissao = LerTextoFilho(r, "DATA") + " " + LerTextoFilho(r, "HORA");
    if (!vero::rtl::Trim(emissao).empty()) n.DataEmissao = fnd::TextoParaDataHora(emissao, kFormatoDataHora);
  } else if (const std::string emissao = TextoDataHora(r, "DATA", "HORA"); !emissao.empty()) {
    n.DataEmissao = fnd::TextoParaDataHora(emissao, kFormatoDataHora);
  } else if (l.Emissao == TEmissaoNotaEmitida::ZeradaSemDigitos) {
    n.DataEmissao = 0;
  }
  n.OptanteSimplesNacional = LerTextoFilho(r, "PRESTSUPERSIMP") == "S" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  n.OutrasInformacoes = quebras(LerTextoFilho(r, "OBSSERVICO"));

  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  s.ItemListaServico = LerTextoFilho(r, "ATIVCOD");
  s.xItemListaServico = LerTextoFilho(r, "ATIVDESC");
  s.CodigoMunicipio = LerTextoFilho(r, "TOMMUNICIPIOCOD");
  s.MunicipioIncidencia = LerInteiroFilho(r, "TOMMUNICIPIOCOD");
  const std::string retido = LerTextoFilho(r, "RETIDO");
  if (retido == "N") v.IssRetido = TnfseIssRetido::stNormal;
  if (retido == "S") v.IssRetido = TnfseIssRetido::stRetencao;
  v.BaseCalculo = valor(r, "BASECALC");
  v.ValorServicos = valor(r, "VALORTOTALSERVICOS");
  v.ValorIss = valor(r, "IMPOSTO");
  v.ValorDeducoes = valor(r, "DEDUCAO");
  v.valorOutrasRetencoes = valor(r, "RETENCAO");
  v.ValorPis = valor(r, "PIS");
  v.ValorCofins = valor(r, "COFINS");
  v.ValorInss = valor(r, "INSS");
  v.ValorIr = valor(r, "IR");
  v.ValorCsll = valor(r, "CSLL");
  v.ValorIssRetido = valor(r, "RETENCAO");
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  for (const char* outro : {"ICMS", "IOF", "CIDE", "OUTROSTRIBUTOS", "OUTRASRETENCOES", "IPI"})
    v.OutrasRetencoes += valor(r, outro);
  v.Aliquota = LerConteudoTag(FilhoLocal(r, "ALIQUOTA"), TFormatoCampo::fcDecimal4).AsDouble();

  TDadosPrestador& p = n.Prestador;
  p.RazaoSocial = LerTextoFilho(r, "PRESTNOMERAZAO");
  p.NomeFantasia = p.RazaoSocial;
  p.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(r, "PRESTCPFCNPJ");
  p.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(r, l.TagInscricaoPrestador);
  // Prefix and street joined as they stand: no prefix leaves the blank.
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
    for (const TVozuXmlNode* item : servicos->ChildNodes().FindAllLocal("SERVICO")) {
      TItemServicoCollectionItem& i = *s.ItemServico.New();
      i.CodServico = LerTextoFilho(item, "CODIGO");
      i.Descricao = quebras(LerTextoFilho(item, "DESCRICAO"));
      i.Quantidade = valor(item, "QUANTIDADE");
      i.ValorUnitario = valor(item, "VALOR");
      i.DescontoIncondicionado = valor(item, "DESCONTO");
      i.ValorTotal = i.Quantidade * i.ValorUnitario;
      i.Tributavel = TnfseSimNao::snSim;
    }
  }
  v.ValorLiquidoNfse =
      v.ValorServicos - (v.ValorDeducoes + v.DescontoCondicionado + v.DescontoIncondicionado + v.ValorIssRetido);
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

}  // namespace vero::documents::nfse
