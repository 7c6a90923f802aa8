#include "documents/nfse/layouts/IPM/IPMReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/Comum/LeituraXml.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

constexpr std::string_view kHtml = "<codigo_html>";

constexpr auto& Decimal = LerDecimal10Filho;

TDateTime DataBr(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcDataBr).AsDateTime();
}

// Date and time texts of the form; the time may carry its offset, which is
// dropped.
TDateTime DataHora(const TVozuXmlNode* pai, std::string_view data, std::string_view hora) {
  std::string h = LerTextoFilho(pai, hora);
  if (const size_t p = h.find('-'); p != std::string::npos) h.resize(p);
  return fnd::TextoParaDataFormato(LerTextoFilho(pai, data) + " " + h, "DD/MM/YYYY hh:nn:ss");
}

int32_t Inteiro(const std::string& texto) { return vero::rtl::StrToIntDef(vero::rtl::Trim(texto), 0); }

}  // namespace

std::string TNFSeR_IPM::NormatizarXml(const std::string& Texto) {
  const size_t p = Texto.find(kHtml);
  if (p == std::string::npos) return TNFSeRProprio::NormatizarXml(Texto);
  return TNFSeRProprio::NormatizarXml(Texto.substr(0, p) + "</retorno>");
}

bool TNFSeR_IPM::EhNFSe(const std::string& Texto) { return Texto.find("nfse") != std::string::npos; }

bool TNFSeR_IPM::LerNota(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* no = FilhoLocal(&ARaiz, "nfse");
  if (no == nullptr) no = &ARaiz;
  LerRps(FilhoLocal(no, "rps"));
  LerTomador(FilhoLocal(no, "tomador"));
  LerPrestador(FilhoLocal(no, "prestador"));
  LerItens(FilhoLocal(no, "itens"));
  LerNf(FilhoLocal(no, "nf"));
  LerFormaPagamento(FilhoLocal(no, "forma_pagamento"));
  return true;
}

void TNFSeR_IPM::LerRps(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  NFSe->DataEmissao = DataHora(ANode, "data_emissao_recibo_provisorio", "hora_emissao_recibo_provisorio");
  NFSe->DataEmissaoRps = NFSe->DataEmissao;
  NFSe->IdentificacaoRps.Numero = LerTextoFilho(ANode, "nro_recibo_provisorio");
  NFSe->IdentificacaoRps.Serie = LerTextoFilho(ANode, "serie_recibo_provisorio");
}

void TNFSeR_IPM::LerTomador(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosTomador& t = NFSe->Tomador;
  bool ok = false;
  t.RazaoSocial = LerTextoFilho(ANode, "nome_razao_social");
  t.NomeFantasia = LerTextoFilho(ANode, "sobrenome_nome_fantasia");
  t.Endereco.EnderecoInformado = Provider.StrToEnderecoInformado(ok, LerTextoFilho(ANode, "endereco_informado"));
  t.Endereco.Endereco = LerTextoFilho(ANode, "logradouro");
  t.Endereco.Numero = LerTextoFilho(ANode, "numero_residencia");
  t.Endereco.Complemento = LerTextoFilho(ANode, "complemento");
  t.Endereco.PontoReferencia = LerTextoFilho(ANode, "ponto_referencia");
  t.Endereco.Bairro = LerTextoFilho(ANode, "bairro");
  t.IdentificacaoTomador.CNPJCPF = fnd::OnlyNumber(LerTextoFilho(ANode, "cpfcnpj"));
  const std::string tipo = LerTextoFilho(ANode, "tipo");
  if (tipo == "E") {
    t.IdentificacaoTomador.DocEstrangeiro = LerTextoFilho(ANode, "identificador");
    t.Endereco.UF = LerTextoFilho(ANode, "estado");
    t.Endereco.xPais = LerTextoFilho(ANode, "pais");
    t.Endereco.xMunicipio = LerTextoFilho(ANode, "cidade");
  } else {
    t.Endereco.CodigoMunicipio = VozuNFSeXConversao::CodTOMToCodIBGE(LerTextoFilho(ANode, "cidade"));
    t.Endereco.CEP = LerTextoFilho(ANode, "cep");
    std::string uf;
    t.Endereco.xMunicipio = ObterNomeMunicipio(Inteiro(t.Endereco.CodigoMunicipio), uf);
    if (t.Endereco.UF.empty()) t.Endereco.UF = uf;
    if (tipo != "J" && tipo != "2") {
      t.IdentificacaoTomador.CNPJCPF = fnd::Poem_Zeros(t.IdentificacaoTomador.CNPJCPF, 11);
      t.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPF;
    } else {
      t.IdentificacaoTomador.CNPJCPF = fnd::Poem_Zeros(t.IdentificacaoTomador.CNPJCPF, 14);
      t.IdentificacaoTomador.TipoPessoa = t.Endereco.CodigoMunicipio == NFSe->Prestador.Endereco.CodigoMunicipio
                                               ? TTipoPessoa::tpPJdoMunicipio
                                               : TTipoPessoa::tpPJforaMunicipio;
    }
    t.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(ANode, "ie");
  }
  t.Contato.DDD = LerTextoFilho(ANode, "ddd_fone_comercial");
  t.Contato.Telefone = LerTextoFilho(ANode, "fone_comercial");
  t.Contato.Email = LerTextoFilho(ANode, "email");
}

void TNFSeR_IPM::LerPrestador(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosPrestador& p = NFSe->Prestador;
  p.IdentificacaoPrestador.CNPJCPF = fnd::Poem_Zeros(fnd::OnlyNumber(LerTextoFilho(ANode, "cpfcnpj")), 14);
  p.Endereco.CodigoMunicipio = VozuNFSeXConversao::CodTOMToCodIBGE(LerTextoFilho(ANode, "cidade"));
  std::string uf;
  p.Endereco.xMunicipio = ObterNomeMunicipio(Inteiro(p.Endereco.CodigoMunicipio), uf);
  if (p.Endereco.UF.empty()) p.Endereco.UF = uf;
}

void TNFSeR_IPM::LerItens(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TValores& v = NFSe->Servico.Valores;
  v.ValorIssRetido = 0;
  v.BaseCalculo = 0;
  v.ValorIss = 0;
  v.ValorInss = 0;
  v.Aliquota = 0;
  std::vector<TVozuXmlNode*> entradas = ANode->ChildNodes().FindAllLocal("lista");
  if (entradas.empty()) entradas = ANode->ChildNodes().FindAllLocal("item");
  TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  const int antes = itens.Count();
  bool ok = false;
  for (const TVozuXmlNode* e : entradas) {
    TItemServicoCollectionItem& it = *itens.New();
    it.TribMunPrestador = Provider.StrToSimNao(ok, LerTextoFilho(e, "tributa_municipio_prestador"));
    it.CodMunPrestacao = VozuNFSeXConversao::CodTOMToCodIBGE(LerTextoFilho(e, "codigo_local_prestacao_servico"));
    it.ItemListaServico = fnd::Poem_Zeros(LerTextoFilho(e, "codigo_item_lista_servico"), 4);
    it.xItemListaServico = ObterDescricaoServico(it.ItemListaServico);
    it.TipoUnidade = VozuNFSeXConversao::StrToUnidade(ok, LerTextoFilho(e, "unidade_codigo"));
    it.CodigoCnae = fnd::Poem_Zeros(LerTextoFilho(e, "codigo_atividade"), 9);
    it.Quantidade = Decimal(e, "unidade_quantidade");
    it.ValorUnitario = Decimal(e, "unidade_valor_unitario");
    it.Descricao = ComQuebrasRestauradas(LerTextoFilho(e, "descritivo"));
    it.Aliquota = Decimal(e, "aliquota_item_lista_servico");
    it.SituacaoTributaria = LerInteiroFilho(e, "situacao_tributaria");
    it.ValorTributavel = Decimal(e, "valor_tributavel");
    it.BaseCalculo = it.ValorTributavel;
    it.ValorDeducoes = Decimal(e, "valor_deducao");
    it.ValorISSRetido = Decimal(e, "valor_issrf");
    // The provider's answers name it so; our own RPS names it as the
    // writer does.
    const TVozuXmlNode* desconto = FilhoLocal(e, "ValorDescontoIncondicional");
    if (desconto == nullptr) desconto = FilhoLocal(e, "valor_desconto_incondicional");
    it.DescontoIncondicionado = LerConteudoTag(desconto, F::fcDecimal10).AsDouble();
    it.CodCNO = LerTextoFilho(e, "cno");
    if (it.ValorTotal == 0) it.ValorTotal = it.Quantidade * it.ValorUnitario;
    it.ValorISS = it.BaseCalculo * it.Aliquota / 100;
    v.Aliquota = it.Aliquota;
    v.ValorIssRetido += it.ValorISSRetido;
    v.BaseCalculo += it.BaseCalculo;
    v.ValorIss += it.ValorISS;
    v.ValorInss += Decimal(e, "valor_inss");
  }
  if (v.ValorIssRetido > 0) v.IssRetido = TnfseIssRetido::stRetencao;
  if (itens.Count() > antes) {
    const TItemServicoCollectionItem& primeiro = *itens.Items(antes);
    TDadosServico& s = NFSe->Servico;
    s.CodigoMunicipio = primeiro.CodMunPrestacao;
    s.MunicipioIncidencia = Inteiro(primeiro.TribMunPrestador == TnfseSimNao::snNao ? NFSe->Tomador.Endereco.CodigoMunicipio
                                                                                    : s.CodigoMunicipio);
    if (s.MunicipioIncidencia > 0) {
      std::string uf;
      const std::string nome = ObterNomeMunicipio(s.MunicipioIncidencia, uf);
      s.MunicipioPrestacaoServico = nome + "/" + uf;
      s.xMunicipioIncidencia = s.MunicipioPrestacaoServico;
    } else {
      s.MunicipioPrestacaoServico.clear();
      s.xMunicipioIncidencia.clear();
    }
  }
}

void TNFSeR_IPM::LerNf(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  NFSe->Numero = LerTextoFilho(ANode, "numero");
  NFSe->CodigoVerificacao = LerTextoFilho(ANode, "codigo_autenticidade");
  if (vero::rtl::Trim(NFSe->CodigoVerificacao).empty())
    NFSe->CodigoVerificacao = LerTextoFilho(ANode, "cod_verificador_autenticidade");
  NFSe->ChaveAcesso = LerTextoFilho(ANode, "chave_acesso_nfse_nacional");
  NFSe->Link = vero::rtl::StringReplace(LerTextoFilho(ANode, "link_nfse"), "&amp;", "&", vero::rtl::rfReplaceAll);
  NFSe->Competencia = DataBr(ANode, "data_fato_gerador");
  if (NFSe->Competencia == 0) NFSe->Competencia = DataBr(ANode, "data_fato");
  if (NFSe->Numero.empty()) {
    NFSe->Numero = LerTextoFilho(ANode, "numero_nfse");
    NFSe->SeriePrestacao = LerTextoFilho(ANode, "serie_nfse");
    NFSe->DataEmissao = DataHora(ANode, "data_nfse", "hora_nfse");
  }
  bool ok = false;
  if (LerTextoFilho(ANode, "situacao") == "C")
    NFSe->SituacaoNfse = TStatusNFSe::snCancelado;
  else
    NFSe->SituacaoNfse = VozuNFSeXConversao::StrToStatusNFSe(ok, LerTextoFilho(ANode, "situacao_codigo_nfse"));
  NFSe->OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(ANode, "observacao"));
  TValores& v = NFSe->Servico.Valores;
  v.ValorServicos = Decimal(ANode, "valor_total");
  v.ValorIr = Decimal(ANode, "valor_ir");
  v.ValorInss = Decimal(ANode, "valor_inss");
  v.ValorCsll = Decimal(ANode, "valor_contribuicao_social");
  v.ValorPis = Decimal(ANode, "valor_pis");
  v.ValorCofins = Decimal(ANode, "valor_cofins");
  v.DescontoIncondicionado = Decimal(ANode, "valor_desconto");
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  v.ValorLiquidoNfse = v.ValorServicos - (v.RetencoesFederais + v.ValorDeducoes + v.DescontoCondicionado +
                                          v.DescontoIncondicionado + v.ValorIssRetido);
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

void TNFSeR_IPM::LerFormaPagamento(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TCondicaoPagamento& c = NFSe->CondicaoPagamento;
  bool ok = false;
  c.Condicao = Provider.StrToCondicaoPagamento(ok, LerTextoFilho(ANode, "tipo_pagamento"));
  if (const TVozuXmlNode* parcelas = FilhoLocal(ANode, "parcelas")) {
    for (const TVozuXmlNode* p : parcelas->ChildNodes().FindAllLocal("parcela")) {
      TParcelasCollectionItem& item = *c.Parcelas.New();
      item.Parcela = LerTextoFilho(p, "numero");
      item.Valor = Decimal(p, "valor");
      item.DataVencimento = DataBr(p, "data_vencimento");
    }
  }
  c.QtdParcela = c.Parcelas.Count();
}

// ======== 2.04 ========

std::string TNFSeR_IPM204::NormatizarXml(const std::string& Texto) {
  std::string t = TNFSeR_ABRASFv2::NormatizarXml(Texto);
  t = vero::rtl::StringReplace(t, "&amp;#13;", "\r\n", vero::rtl::rfReplaceAll);
  return vero::rtl::Trim(t);
}

bool TNFSeR_IPM204::LerNfse(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return true;
  const TVozuXmlNode* item = FilhoLocal(ANode, "item");
  const TVozuXmlNode* nfse = FilhoLocal(item != nullptr ? item : ANode, "Nfse");
  if (nfse == nullptr) nfse = ANode;
  LerInfNfse(FilhoLocal(nfse, "InfNfse"));
  LerNfseCancelamento(ANode);
  LerNfseSubstituicao(ANode);
  DefinirLinkNFSe();
  return true;
}

}  // namespace vero::documents::nfse
