/*
 * Fills the note from the four groups of a "notaFiscal": provider, place of service, taker and
 * service detail. LerNota finds each group by local name and passes it to its own step, and a step
 * given no node leaves the note's fields as they were. The provider step comes first because the
 * ID is made from the number it reads. LerDetalhe goes beyond copying: it works out the ISS, the
 * net value, the base and the total from the amounts read.
 */
#include "documents/nfse/layouts/Giap/GiapReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

double Decimal(const TVozuXmlNode* pai, std::string_view nome) { return LerDecimalFilho(pai, nome); }

}  // namespace

bool TNFSeR_Giap::LerNota(const TVozuXmlNode& ARaiz) {
  NFSe->SituacaoNfse = TStatusNFSe::snNormal;
  LerPrestador(FilhoLocal(&ARaiz, "dadosPrestador"));
  // Has to follow LerPrestador, which sets Numero. Only the digits are kept, so the ID differs
  // from the writer's, which uses the RPS number and series.
  NFSe->InfID.ID = vero::foundation::OnlyNumber(NFSe->Numero);
  LerServico(FilhoLocal(&ARaiz, "dadosServico"));
  LerTomador(FilhoLocal(&ARaiz, "dadosTomador"));
  LerDetalhe(FilhoLocal(&ARaiz, "detalheServico"));
  return true;
}

void TNFSeR_Giap::LerPrestador(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TNFSe& n = *NFSe;
  n.DataEmissao = LerConteudoTag(FilhoLocal(ANode, "dataEmissao"), TFormatoCampo::fcDataBr).AsDateTime();
  // The Giap tables have no element for the competence, so the issue date stands for it.
  n.Competencia = n.DataEmissao;
  n.Numero = LerTextoFilho(ANode, "numeroNota");
  n.IdentificacaoRps.Numero = LerTextoFilho(ANode, "numeroRps");
  n.IdentificacaoRps.Serie.clear();
  n.IdentificacaoRps.Tipo = TTipoRPS{};
  n.CodigoVerificacao = LerTextoFilho(ANode, "codigoVerificacao");
  n.Link = LerTextoFilho(ANode, "link");
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(ANode, "im");
}

void TNFSeR_Giap::LerServico(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TEndereco& e = NFSe->Servico.Endereco;
  e.Endereco = LerTextoFilho(ANode, "logradouro");
  e.Numero = LerTextoFilho(ANode, "numero");
  e.Bairro = LerTextoFilho(ANode, "bairro");
  e.Complemento = LerTextoFilho(ANode, "complemento");
  e.xMunicipio = LerTextoFilho(ANode, "cidade");
  e.UF = LerTextoFilho(ANode, "uf");
  e.CEP = LerTextoFilho(ANode, "cep");
  e.xPais = LerTextoFilho(ANode, "pais");
}

void TNFSeR_Giap::LerTomador(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosTomador& t = NFSe->Tomador;
  t.RazaoSocial = LerTextoFilho(ANode, "nomeTomador");
  t.IdentificacaoTomador.InscricaoMunicipal.clear();
  t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(ANode, "documento");
  t.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(ANode, "ie");
  t.Endereco.TipoLogradouro.clear();
  t.Endereco.Endereco = LerTextoFilho(ANode, "logradouro");
  t.Endereco.Numero = LerTextoFilho(ANode, "numero");
  t.Endereco.Complemento = LerTextoFilho(ANode, "complemento");
  t.Endereco.TipoBairro.clear();
  t.Endereco.Bairro = LerTextoFilho(ANode, "bairro");
  // The layout names the city without giving its code, so "0" replaces whatever code the note
  // held.
  t.Endereco.CodigoMunicipio = "0";
  t.Endereco.xMunicipio = LerTextoFilho(ANode, "cidade");
  t.Endereco.UF = LerTextoFilho(ANode, "uf");
  t.Endereco.CEP = LerTextoFilho(ANode, "cep");
  t.Contato.Email = LerTextoFilho(ANode, "email");
  t.Contato.Telefone.clear();
}

void TNFSeR_Giap::LerDetalhe(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosServico& s = NFSe->Servico;
  TValores& v = s.Valores;
  // A rate placed directly under detalheServico is taken first; when there is an item, its own
  // "aliquota" replaces this value further down.
  v.Aliquota = Decimal(ANode, "Aliquota");
  v.ValorPis = Decimal(ANode, "pisPasep");
  v.ValorCofins = Decimal(ANode, "cofins");
  v.ValorInss = Decimal(ANode, "inss");
  v.ValorIr = Decimal(ANode, "ir");
  v.ValorCsll = Decimal(ANode, "csll");
  v.ValorDeducoes = Decimal(ANode, "deducaoMaterial");
  v.DescontoIncondicionado = Decimal(ANode, "descontoIncondicional");
  bool ok = false;
  v.IssRetido = Provider.StrToIssRetido(ok, LerTextoFilho(ANode, "issRetido"));
  v.AliquotaPis = v.AliquotaCofins = v.AliquotaInss = v.AliquotaIr = v.AliquotaCsll = 0;
  // The sum of the five federal amounts: PIS 6.50, COFINS 30, INSS 0, IR 15 and CSLL 10 give
  // 61.50.
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  NFSe->OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(ANode, "obs"));
  if (const TVozuXmlNode* item = FilhoLocal(ANode, "item")) {
    s.CodigoCnae = LerTextoFilho(item, "cnae");
    s.ItemListaServico = LerTextoFilho(item, "codigo");
    s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
    s.Discriminacao = ComQuebrasRestauradas(LerTextoFilho(item, "descricao"));
    v.Aliquota = Decimal(item, "aliquota");
    v.ValorServicos = Decimal(item, "valor");
  }
  // Computed after the item has been read, since both factors come from it: 1000 at a rate of 5
  // gives 50.
  v.ValorIss = v.ValorServicos * v.Aliquota / 100;
  // With services of 1000, deductions of 100 and an unconditional discount of 50, the net value is
  // 850. The conditional discount and the withheld ISS are not read from this layout and enter
  // with the value the note already holds.
  v.ValorLiquidoNfse =
      v.ValorServicos - (v.ValorDeducoes + v.DescontoCondicionado + v.DescontoIncondicionado + v.ValorIssRetido);
  v.BaseCalculo = v.ValorLiquidoNfse;
  // Deductions do not lower the total: the same 1000 less the discount of 50 gives 950.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

}  // namespace vero::documents::nfse
