#include "documents/nfse/layouts/SigISSWeb/SigISSWebReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/Comum/LeituraXml.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;

constexpr auto& Decimal = LerDecimal10Filho;

// "1.234,56" and "123456" alike: the digits with two implied decimals.
double Centavos(const TVozuXmlNode* pai, std::string_view nome) {
  return fnd::TextoInteiroParaFloat(fnd::OnlyNumber(LerTextoFilho(pai, nome)), 2);
}

TDateTime DataBr(const TVozuXmlNode* pai, std::string_view nome) {
  return fnd::TextoParaDataFormato(LerTextoFilho(pai, nome), "DD/MM/YYYY");
}

// The five bases share one member, read in their order: the INSS base,
// read last, is the one that stays (absent, zero).
double Base(const TVozuXmlNode* pai, double (*ler)(const TVozuXmlNode*, std::string_view)) {
  double base = 0;
  for (const char* tag : {"bc_pis", "bc_cofins", "bc_csll", "bc_irrf", "bc_inss"}) base = ler(pai, tag);
  return base;
}

void LerImpostos(TValores& v, const TVozuXmlNode* r, double (*valor)(const TVozuXmlNode*, std::string_view)) {
  v.AliquotaPis = Decimal(r, "aliq_pis");
  v.AliquotaCofins = Decimal(r, "aliq_cofins");
  v.AliquotaCsll = Decimal(r, "aliq_csll");
  v.AliquotaIr = Decimal(r, "aliq_irrf");
  v.AliquotaInss = Decimal(r, "aliq_inss");
  v.ValorPis = valor(r, "valor_pis");
  v.ValorCofins = valor(r, "valor_cofins");
  v.ValorCsll = valor(r, "valor_csll");
  v.ValorIr = valor(r, "valor_irrf");
  v.ValorInss = valor(r, "valor_inss");
  v.BaseCalculo = Base(r, valor);
}

// A party's elements, each named by the field and the party's role
// ("bairro_prestador"); the provider's own carry no complement nor country.
void LerParte(const TVozuXmlNode* r, std::string_view papel, TIdentificacao& id, std::string& razao, TEndereco& e,
              TContato& c, bool completa) {
  const auto texto = [&](std::string_view campo) {
    return LerTextoFilho(r, std::string(campo) + "_" + std::string(papel));
  };
  id.CNPJCPF = texto("cnpj_cpf");
  id.InscricaoEstadual = texto("ie");
  id.InscricaoMunicipal = texto("im");
  razao = texto("razao_social");
  e.Endereco = texto("endereco");
  e.Numero = texto("numero_ende");
  if (completa) e.Complemento = texto("complemento_ende");
  e.Bairro = texto("bairro");
  e.CEP = texto("cep");
  e.xMunicipio = texto("cidade");
  e.UF = texto("uf");
  if (completa) e.xPais = texto("pais");
  c.Telefone = texto("fone");
  c.Email = texto("email");
}

}  // namespace

void TNFSeR_SigISSWeb::LerTomador(const TVozuXmlNode* r) {
  TDadosTomador& t = NFSe->Tomador;
  LerParte(r, "destinatario", t.IdentificacaoTomador, t.RazaoSocial, t.Endereco, t.Contato, true);
  if (LerTextoFilho(r, "exterior_dest") != "0")
    t.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPJforaPais;
  else
    t.IdentificacaoTomador.TipoPessoa =
        t.IdentificacaoTomador.CNPJCPF.size() == 14 ? TTipoPessoa::tpPJdoMunicipio : TTipoPessoa::tpPF;
}

bool TNFSeR_SigISSWeb::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  TDadosPrestador& p = NFSe->Prestador;
  LerParte(r, "prestador", p.IdentificacaoPrestador, p.RazaoSocial, p.Endereco, p.Contato, false);
  p.IdentificacaoPrestador.TipoPessoa =
      LerTextoFilho(r, "pessoa_prestador") == "J" ? TTipoPessoa::tpPJdoMunicipio : TTipoPessoa::tpPF;
  LerTomador(r);
  NFSe->Numero = LerTextoFilho(r, "numero_nf");
  NFSe->SeriePrestacao = LerTextoFilho(r, "serie");
  NFSe->DataEmissao = DataBr(r, "data_emissao");
  TDadosServico& s = NFSe->Servico;
  TValores& v = s.Valores;
  s.xFormaPagamento = LerTextoFilho(r, "forma_de_pagamento");
  s.Discriminacao = ComQuebrasRestauradas(LerTextoFilho(r, "descricao"));
  s.ItemListaServico = LerTextoFilho(r, "id_codigo_servico");
  s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
  v.ValorServicos = Centavos(r, "valor_nf");
  v.ValorDeducoes = Centavos(r, "deducao");
  v.ValorIss = Centavos(r, "valor_iss");
  const std::string retido = LerTextoFilho(r, "iss_retido");
  v.IssRetido = retido == "S"   ? TnfseIssRetido::stRetencao
                : retido == "F" ? TnfseIssRetido::stRetidoForaMunicipio
                : retido == "D" ? TnfseIssRetido::stDevidoForaNaoRetido
                                : TnfseIssRetido::stNormal;
  NFSe->NaturezaOperacao = retido == "F" || retido == "D" ? TnfseNaturezaOperacao::no2 : TnfseNaturezaOperacao::no1;
  v.ValorIssRetido = v.IssRetido == TnfseIssRetido::stRetencao ? v.ValorIss : 0;
  v.Aliquota = Decimal(r, "aliq_iss");
  LerImpostos(v, r, Centavos);
  NFSe->OptanteSimplesNacional = LerTextoFilho(r, "regime") == "S" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  NFSe->SituacaoNfse = LerTextoFilho(r, "cancelada") == "S" ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
  NFSe->verAplic = LerTextoFilho(r, "sistema_gerador");
  NFSe->IdentificacaoRps.Serie = LerTextoFilho(r, "serie_rps");
  NFSe->IdentificacaoRps.Numero = LerTextoFilho(r, "rps");
  NFSe->CodigoVerificacao = LerTextoFilho(r, "codigo");
  s.CodigoNBS = LerTextoFilho(r, "codigo_nbs");
  s.MunicipioPrestacaoServico = LerTextoFilho(r, "cidade_local_prest");
  s.UFPrestacao = LerTextoFilho(r, "uf_local_prest");
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  v.ValorLiquidoNfse = v.ValorServicos - v.RetencoesFederais - v.OutrasRetencoes - v.ValorIssRetido -
                       v.DescontoIncondicionado - v.DescontoCondicionado;
  NFSe->ValoresNfse.ValorLiquidoNfse = v.ValorServicos;
  DefinirLinkNFSe();
  return true;
}

bool TNFSeR_SigISSWeb::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  NFSe->Prestador.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(r, "cnpj_cpf_prestador");
  LerTomador(r);
  NFSe->Numero = LerTextoFilho(r, "numero_nf");
  NFSe->SeriePrestacao = LerTextoFilho(r, "serie");
  NFSe->DataEmissao = DataBr(r, "data_emissao");
  TDadosServico& s = NFSe->Servico;
  TValores& v = s.Valores;
  s.Discriminacao = ComQuebrasRestauradas(LerTextoFilho(r, "descricao"));
  s.ItemListaServico = LerTextoFilho(r, "id_codigo_servico");
  v.ValorServicos = Decimal(r, "valor_nf");
  v.ValorDeducoes = Decimal(r, "deducao");
  v.ValorLiquidoNfse = Decimal(r, "valor_servico");
  v.IssRetido = LerTextoFilho(r, "iss_retido") == "S" ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
  v.Aliquota = Decimal(r, "aliq_iss");
  v.ValorIss = Decimal(r, "valor_iss");
  LerImpostos(v, r, Decimal);
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  NFSe->verAplic = LerTextoFilho(r, "sistema_gerador");
  NFSe->IdentificacaoRps.Serie = LerTextoFilho(r, "serie_rps");
  NFSe->IdentificacaoRps.Numero = LerTextoFilho(r, "rps");
  s.CodigoNBS = LerTextoFilho(r, "codigo_nbs");
  s.xPais = LerTextoFilho(r, "pais_local_prest");
  s.MunicipioPrestacaoServico = LerTextoFilho(r, "cidade_local_prest");
  s.UFPrestacao = LerTextoFilho(r, "uf_local_prest");
  TDadosConstrucaoCivil& o = NFSe->ConstrucaoCivil;
  o.Endereco.CEP = LerTextoFilho(r, "cep_obra");
  o.Endereco.xMunicipio = LerTextoFilho(r, "cidade_obra");
  o.Endereco.UF = LerTextoFilho(r, "uf_obra");
  o.Endereco.Bairro = LerTextoFilho(r, "bairro_obra");
  o.Endereco.Endereco = LerTextoFilho(r, "logradouro_obra");
  o.Endereco.Numero = LerTextoFilho(r, "logradouro_numero_obra");
  o.Art = LerTextoFilho(r, "insc_imobiliaria_fiscal_obra");
  o.CodigoObra = LerTextoFilho(r, "cno_obra");
  TDadosIntermediario& i = NFSe->Intermediario;
  LerParte(r, "intermediario", i.IdentificacaoIntermediario, i.RazaoSocial, i.Endereco, i.Contato, true);
  return true;
}

}  // namespace vero::documents::nfse
