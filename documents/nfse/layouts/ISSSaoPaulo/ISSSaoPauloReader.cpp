#include "documents/nfse/layouts/ISSSaoPaulo/ISSSaoPauloReader.h"

#include "documents/nfse/VozuNFSeXIBSCBSCampos.h"
#include "documents/nfse/layouts/ISSSaoPaulo/ISSSaoPauloCampos.h"
#include "documents/nfse/layouts/Comum/Totais.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace rtl = vero::rtl;
namespace conv = VozuNFSeXConversao;
using F = TFormatoCampo;

double Valor(const TVozuXmlNode* pai, std::string_view nome, F formato = F::fcDecimal2) {
  return LerConteudoTag(FilhoLocal(pai, nome), formato).AsDouble();
}
rtl::TDateTime Data(const TVozuXmlNode* pai, std::string_view nome, F formato = F::fcData) {
  return LerConteudoTag(FilhoLocal(pai, nome), formato).AsDateTime();
}
// CNPJ, or CPF when that is empty.
std::string CnpjCpf(const TVozuXmlNode* grupo) {
  std::string r = LerTextoFilho(grupo, "CNPJ");
  return r.empty() ? LerTextoFilho(grupo, "CPF") : r;
}

}  // namespace

TTipoTributacaoRPS TNFSeR_ISSSaoPaulo::Tributacao(const TVozuXmlNode* r, std::string_view tag) {
  const std::string letra = LerTextoFilho(r, tag);
  bool ok = false;
  const TTipoTributacaoRPS t = letra.empty() ? TTipoTributacaoRPS::ttTribnoMun : Provider.StrToTipoTributacaoRPS(ok, letra);
  return ok ? t : TTipoTributacaoRPS::ttTribnoMun;
}

void TNFSeR_ISSSaoPaulo::LerChaveRPS(const TVozuXmlNode* c) {
  if (c == nullptr) return;
  TNFSe& n = *NFSe;
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(c, "InscricaoPrestador");
  n.IdentificacaoRps.Numero = LerTextoFilho(c, "NumeroRPS");
  n.IdentificacaoRps.Serie = LerTextoFilho(c, "SerieRPS");
  n.IdentificacaoRps.Tipo = TTipoRPS::trRPS;
  if (n.InfID.ID.empty()) n.InfID.ID = vero::foundation::OnlyNumber(n.IdentificacaoRps.Numero) + n.IdentificacaoRps.Serie;
}

void TNFSeR_ISSSaoPaulo::LerEndereco(const TVozuXmlNode* e, TEndereco& end) {
  if (e == nullptr) return;
  end.TipoLogradouro = LerTextoFilho(e, "TipoLogradouro");
  end.Endereco = LerTextoFilho(e, "Logradouro");
  end.Numero = LerTextoFilho(e, "NumeroEndereco");
  end.Complemento = LerTextoFilho(e, "ComplementoEndereco");
  end.Bairro = LerTextoFilho(e, "Bairro");
  end.CodigoMunicipio = LerTextoFilho(e, "Cidade");
  end.UF = LerTextoFilho(e, "UF");
  end.CEP = LerTextoFilho(e, "CEP");
  std::string uf;
  end.xMunicipio = ObterNomeMunicipio(rtl::StrToIntDef(end.CodigoMunicipio, 0), uf);
  if (end.UF.empty()) end.UF = uf;
}

void TNFSeR_ISSSaoPaulo::LerTomador(const TVozuXmlNode* r) {
  TDadosTomador& t = NFSe->Tomador;
  if (const TVozuXmlNode* doc = FilhoLocal(r, "CPFCNPJTomador")) {
    t.IdentificacaoTomador.CNPJCPF = LerCNPJCPF(doc);
    t.IdentificacaoTomador.NIF = LerTextoFilho(doc, "NIF");
    bool ok = false;
    t.IdentificacaoTomador.cNaoNIF = conv::StrToNaoNIF(ok, LerTextoFilho(doc, "NaoNIF"));
  }
}

bool TNFSeR_ISSSaoPaulo::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  TNFSe& n = *NFSe;
  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  n.dhRecebimento = Provider.Agora();
  n.SituacaoNfse = TStatusNFSe::snNormal;
  n.NumeroLote = LerTextoFilho(r, "NumeroLote");
  n.DataEmissao = Data(r, "DataEmissaoNFe", F::fcDataHora);
  n.DataEmissaoRps = Data(r, "DataEmissaoRPS");
  n.Competencia = n.DataEmissao;
  if (LerTextoFilho(r, "StatusNFe") == "C") {
    n.SituacaoNfse = TStatusNFSe::snCancelado;
    n.NfseCancelamento.DataHora = Data(r, "DataCancelamento");
  }
  n.TipoTributacaoRPS = Tributacao(r, "TributacaoNFe");
  n.OptanteSimplesNacional = LerTextoFilho(r, "OpcaoSimples") == "0" ? TnfseSimNao::snNao : TnfseSimNao::snSim;
  const std::string item = NormatizarItemListaServico(LerTextoFilho(r, "CodigoServico"));
  s.xItemListaServico = ObterDescricaoServico(item);
  s.ItemListaServico = "0" + item;
  s.Discriminacao = ComQuebrasRestauradas(LerTextoFilho(r, "Discriminacao"));
  const std::string retido = LerTextoFilho(r, "ISSRetido");
  v.ValorServicos = Valor(r, "ValorServicos");
  v.ValorDeducoes = Valor(r, "ValorDeducoes");
  // The document carries a fraction, the model a percentage.
  v.Aliquota = Valor(r, "AliquotaServicos") * 100;
  v.ValorIss = Valor(r, "ValorISS");
  v.ValorPis = Valor(r, "ValorPIS");
  v.ValorCofins = Valor(r, "ValorCOFINS");
  v.ValorInss = Valor(r, "ValorINSS");
  v.ValorIr = Valor(r, "ValorIR");
  v.ValorCsll = Valor(r, "ValorCSLL");
  v.IssRetido = retido == "false" ? TnfseIssRetido::stNormal : TnfseIssRetido::stRetencao;
  TotalizarValores(v);
  n.ValoresNfse.ValorLiquidoNfse = v.ValorLiquidoNfse;
  n.ValoresNfse.BaseCalculo = v.ValorServicos - v.ValorDeducoes - v.DescontoIncondicionado;
  v.BaseCalculo = n.ValoresNfse.BaseCalculo;
  n.ValoresNfse.Aliquota = v.Aliquota;
  n.ValoresNfse.ValorIss = v.ValorIss;

  n.Prestador.RazaoSocial = LerTextoFilho(r, "RazaoSocialPrestador");
  n.Prestador.Contato.Email = LerTextoFilho(r, "EmailPrestador");
  n.Tomador.RazaoSocial = LerTextoFilho(r, "RazaoSocialTomador");
  n.Tomador.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(r, "InscricaoMunicipalTomador");
  n.Tomador.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(r, "InscricaoEstadualTomador");
  n.Tomador.Contato.Email = LerTextoFilho(r, "EmailTomador");

  if (const TVozuXmlNode* c = FilhoLocal(r, "ChaveNFe")) {
    n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(c, "InscricaoPrestador");
    n.Numero = LerTextoFilho(c, "NumeroNFe");
    n.CodigoVerificacao = LerTextoFilho(c, "CodigoVerificacao");
  }
  LerChaveRPS(FilhoLocal(r, "ChaveRPS"));
  if (const TVozuXmlNode* doc = FilhoLocal(r, "CPFCNPJPrestador"))
    n.Prestador.IdentificacaoPrestador.CNPJCPF = CnpjCpf(doc);
  LerEndereco(FilhoLocal(r, "EnderecoPrestador"), n.Prestador.Endereco);
  LerTomador(r);
  LerEndereco(FilhoLocal(r, "EnderecoTomador"), n.Tomador.Endereco);

  switch (n.TipoTributacaoRPS) {
    case TTipoTributacaoRPS::ttTribnoMun:
    case TTipoTributacaoRPS::ttTribnoMunIsento:
    case TTipoTributacaoRPS::ttTribnoMunImune:
    case TTipoTributacaoRPS::ttTribnoMunSuspensa:
      s.MunicipioIncidencia = rtl::StrToIntDef(n.Prestador.Endereco.CodigoMunicipio, 0);
      break;
    default: s.MunicipioIncidencia = rtl::StrToIntDef(n.Tomador.Endereco.CodigoMunicipio, 0); break;
  }
  s.CodigoMunicipio = LerTextoFilho(r, "MunicipioPrestacao");
  if (s.CodigoMunicipio.empty()) s.CodigoMunicipio = n.Prestador.Endereco.CodigoMunicipio;
  n.ConstrucaoCivil.nNumeroEncapsulamento = LerTextoFilho(r, "NumeroEncapsulamento");
  s.ValorTotalRecebido = Valor(r, "ValorTotalRecebido");
  bool ok = false;
  v.tribFed.tpRetPisCofins = conv::StrTotpRetPisCofins(ok, LerTextoFilho(r, "RetencaoPisCofins"));
  s.CodigoNBS = LerTextoFilho(r, "NBS");
  LerXMLIBSCBS(FilhoLocal(r, "IBSCBS"), n.IBSCBS);
  if (const TVozuXmlNode* ret = FilhoLocal(r, "RetornoComplementarIBSCBS"))
    LerCampos(n.infNFSe.IBSCBS, ret, isssaopaulo::kRetornoComplementar, TBuscaCampo::NomeLocal);
  DefinirLinkNFSe();
  return true;
}

bool TNFSeR_ISSSaoPaulo::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  TNFSe& n = *NFSe;
  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  n.Assinatura = LerTextoFilho(r, "Assinatura");
  n.DataEmissao = Data(r, "DataEmissao");
  n.StatusRps = LerTextoFilho(r, "StatusRPS") == "N" ? TStatusRPS::srNormal : TStatusRPS::srCancelado;
  n.TipoTributacaoRPS = Tributacao(r, "TributacaoRPS");
  LerChaveRPS(FilhoLocal(r, "ChaveRPS"));
  s.ItemListaServico = LerTextoFilho(r, "CodigoServico");
  s.Discriminacao = ComQuebrasRestauradas(LerTextoFilho(r, "Discriminacao"));
  // The note's own fields, not the service's the writer takes them from.
  n.ValorCargaTributaria = Valor(r, "ValorCargaTributaria");
  n.PercentualCargaTributaria = Valor(r, "PercentualCargaTributaria", F::fcDecimal4);
  s.FonteCargaTributaria = LerTextoFilho(r, "FonteCargaTributaria");
  s.MunicipioIncidencia = LerConteudoTag(FilhoLocal(r, "MunicipioPrestacao"), F::fcInteiro).AsInteger();
  s.ValorTotalRecebido = Valor(r, "ValorTotalRecebido");
  v.ValorServicos = Valor(r, "ValorServicos");
  v.ValorDeducoes = Valor(r, "ValorDeducoes");
  v.ValorPis = Valor(r, "ValorPIS");
  v.ValorCofins = Valor(r, "ValorCOFINS");
  v.ValorInss = Valor(r, "ValorINSS");
  v.ValorIr = Valor(r, "ValorIR");
  v.ValorCsll = Valor(r, "ValorCSLL");
  // Kept as the fraction the writer wrote.
  v.Aliquota = Valor(r, "AliquotaServicos", F::fcDecimal4);
  v.IssRetido = LerTextoFilho(r, "ISSRetido") == "true" ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
  LerTomador(r);
  n.Tomador.RazaoSocial = LerTextoFilho(r, "RazaoSocialTomador");
  n.Tomador.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(r, "InscricaoMunicipalTomador");
  n.Tomador.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(r, "InscricaoEstadualTomador");
  n.Tomador.Contato.Email = LerTextoFilho(r, "EmailTomador");
  LerEndereco(FilhoLocal(r, "EnderecoTomador"), n.Tomador.Endereco);
  TDadosIntermediario& i = n.Intermediario;
  i.IdentificacaoIntermediario.CNPJCPF = CnpjCpf(FilhoLocal(r, "CPFCNPJIntermediario"));
  i.IdentificacaoIntermediario.InscricaoMunicipal = LerTextoFilho(r, "InscricaoMunicipalIntermediario");
  i.Contato.Email = LerTextoFilho(r, "EmailIntermediario");
  i.IssRetido =
      LerTextoFilho(r, "ISSRetidoIntermediario") == "true" ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
  n.ConstrucaoCivil.nCei = LerTextoFilho(r, "CodigoCEI");
  n.ConstrucaoCivil.nMatri = LerTextoFilho(r, "MatriculaObra");
  n.ConstrucaoCivil.nNumeroEncapsulamento = LerTextoFilho(r, "NumeroEncapsulamento");
  LerXMLIBSCBS(FilhoLocal(r, "IBSCBS"), n.IBSCBS);
  TotalizarValores(v);
  return true;
}

// The base's recipient with the missing-NIF reason under "NaoNIF".
void TNFSeR_ISSSaoPaulo::LerXMLDestinatario(const TVozuXmlNode* ANode, TDadosdaPessoa& dest) {
  if (ANode == nullptr) return;
  using campos::kDest;
  TDescricaoCampo<TDadosdaPessoa> linhas[] = {kDest[0], kDest[1], kDest[2]};
  linhas[1].Tag = "NaoNIF";
  dest.CNPJCPF = CnpjCpf(ANode);
  LerCampos<TDadosdaPessoa>(dest, ANode, linhas, TBuscaCampo::NomeLocal);
  LerXMLEnderecoDestinatario(FilhoLocal(ANode, "end"), dest.Endereco);
  LerCampos<TDadosdaPessoa>(dest, ANode, std::span(kDest + 3, 2), TBuscaCampo::NomeLocal);
}

}  // namespace vero::documents::nfse
