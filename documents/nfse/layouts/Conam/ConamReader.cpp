#include "documents/nfse/layouts/Conam/ConamReader.h"

#include "documents/nfse/VozuNFSeXIni.h"
#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/layouts/Comum/IniLeiaute.h"
#include "documents/nfse/layouts/Conam/ConamCampos.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace conam;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;

std::string Texto(const TVozuXmlNode* no, std::string_view nome) { return LerTextoFilho(no, nome); }
double Decimal(const TVozuXmlNode* no, std::string_view nome) { return LerDecimalFilho(no, nome); }

// A day/month/year element; an empty one stores nothing.
bool Data(const TVozuXmlNode* no, std::string_view nome, vero::rtl::TDateTime& d) {
  return LerData(TVariant(Texto(no, nome)), d);
}

const TVozuXmlNode* Registro(const TVozuXmlNode& raiz) {
  if (raiz.LocalName() == "Reg20Item") return &raiz;
  return FilhoLocal(&raiz, "Reg20Item");
}

}  // namespace

// An RPS record as the writer makes it (rooted at "Reg20Item") is an RPS;
// any other text holding "Reg20Item" is a returned note.
bool TNFSeR_Conam::EhNFSe(const std::string& Texto) {
  const TVozuXmlNode* raiz = Document().Root();
  if (raiz != nullptr && raiz->LocalName() == "Reg20Item") return false;
  return Texto.find("Reg20Item") != std::string::npos;
}

void TNFSeR_Conam::LerTributos(const TVozuXmlNode* ARegistro) {
  const TVozuXmlNode* reg30 = FilhoLocal(ARegistro, "Reg30");
  if (reg30 == nullptr) return;
  TValores& v = NFSe->Servico.Valores;
  for (const TVozuXmlNode* item : reg30->ChildNodes().FindAllLocal("Reg30Item")) {
    const std::string sigla = Texto(item, "TributoSigla");
    for (const TTributoConam& t : kTributos) {
      if (sigla != t.Sigla) continue;
      v.*t.Aliquota = Decimal(item, "TributoAliquota");
      v.*t.Valor = Decimal(item, "TributoValor");
    }
    v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  }
}

bool TNFSeR_Conam::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = FilhoLocal(&ARaiz, "Reg20Item");
  if (r == nullptr) r = FilhoLocal(&ARaiz, "CompNfse");
  if (r == nullptr) return true;
  TNFSe& n = *NFSe;
  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  n.SituacaoNfse = TStatusNFSe::snNormal;
  n.Numero = Texto(r, "NumNf");
  n.SeriePrestacao = Texto(r, "SerNf");
  if (Texto(r, "SitNf") == "2") n.SituacaoNfse = TStatusNFSe::snCancelado;
  n.MotivoCancelamento = Texto(r, "MotivoCncNf");
  vero::rtl::TDateTime d = 0;
  if (Data(r, "DtEmi", d) || Data(r, "DtEmiNf", d)) {
    n.DataEmissao = d;
    n.Competencia = d;
  }
  if (Data(r, "DtEmiRps", d)) n.DataEmissaoRps = d;
  if (!vero::rtl::TryStrToDateTime(Texto(r, "DtHrGerNf"), d, FormatoBr())) d = Provider.Agora();
  n.dhRecebimento = d;
  n.IdentificacaoRps.Numero = Texto(r, "NumRps");
  n.IdentificacaoRps.Serie = Texto(r, "SerRps");
  n.InfID.ID = fnd::OnlyNumber(n.IdentificacaoRps.Numero) + n.IdentificacaoRps.Serie;
  n.CodigoVerificacao = Texto(r, "CodVernf");
  n.OptanteSimplesNacional = Texto(r, "TipoTribPre") == "SN" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  const std::string adesao = Texto(r, "DtAdeSN");
  if (!adesao.empty() && adesao != "/  /") n.DataOptanteSimplesNacional = vero::rtl::StrToDate(adesao, FormatoBr());

  TDadosPrestador& p = n.Prestador;
  p.RazaoSocial = Texto(r, "RazSocPre");
  p.IdentificacaoPrestador.CNPJCPF = Texto(r, "CpfCnpjPre");
  p.IdentificacaoPrestador.InscricaoEstadual = Texto(r, "IEPr");
  p.IdentificacaoPrestador.InscricaoMunicipal = Texto(r, "CodCadBic");
  p.Endereco.Endereco = Texto(r, "LogPre");
  p.Endereco.Numero = Texto(r, "NumEndPre");
  p.Endereco.Bairro = Texto(r, "BairroPre");
  p.Endereco.Complemento = Texto(r, "ComplEndPre");
  p.Endereco.xMunicipio = Texto(r, "MunPre");
  p.Endereco.CEP = Texto(r, "CepPre");
  p.Endereco.UF = Texto(r, "SiglaUFPre");

  s.Discriminacao = ComQuebrasRestauradas(Texto(r, "DiscrSrv"));
  s.ItemListaServico = Texto(r, "CodSrv");
  s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
  const double retido = Decimal(r, "VlIssRet");
  TValoresNfse& vn = n.ValoresNfse;
  vn.ValorLiquidoNfse = Decimal(r, "VlNFS");
  if (retido > 0) vn.ValorLiquidoNfse -= retido;
  vn.BaseCalculo = Decimal(r, "VlBasCalc");
  vn.Aliquota = Decimal(r, "AlqIss");
  vn.ValorIss = Decimal(r, "VlIss");
  v.ValorServicos = vn.ValorLiquidoNfse;
  v.BaseCalculo = vn.BaseCalculo;
  v.Aliquota = vn.Aliquota;
  v.ValorIssRetido = retido;
  if (retido > 0) {
    v.IssRetido = TnfseIssRetido::stRetencao;
    v.ValorIss = 0;
  } else {
    v.IssRetido = TnfseIssRetido::stNormal;
    v.ValorIss = Decimal(r, "VlIss");
  }
  v.ValorDeducoes = Decimal(r, "VlDed");
  v.JustificativaDeducao = Texto(r, "DiscrDed");

  TDadosTomador& t = n.Tomador;
  t.RazaoSocial = Texto(r, "RazSocTom");
  t.IdentificacaoTomador.CNPJCPF = Texto(r, "CpfCnpjTom");
  t.Endereco.Endereco = Texto(r, "LogTom");
  t.Endereco.Numero = Texto(r, "NumEndTom");
  t.Endereco.Complemento = Texto(r, "ComplEndTom");
  t.Endereco.Bairro = Texto(r, "BairroTom");
  t.Endereco.xMunicipio = Texto(r, "MunTom");
  t.Endereco.UF = Texto(r, "SiglaUFTom");
  t.Endereco.CEP = Texto(r, "CepTom");
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  LerTributos(r);
  DefinirLinkNFSe();
  return true;
}

bool TNFSeR_Conam::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = Registro(ARaiz);
  if (r == nullptr) return true;
  TNFSe& n = *NFSe;
  for (const TDescricaoCampo<TNFSe>& c : kReg20) {
    if (c.Tag == "DiscrSrv")
      n.Servico.Discriminacao = ComQuebrasRestauradas(Texto(r, c.Tag));
    else if (c.Tag == "DiscrDed")
      n.Servico.Valores.JustificativaDeducao = Texto(r, c.Tag);
    else
      LerCampo(n, r, c, TBuscaCampo::NomeLocal);
  }
  LerCampos(n, r, kLocPre, TBuscaCampo::NomeLocal);
  LerCampos(n, r, kEmails, TBuscaCampo::NomeLocal);
  TValores& v = n.Servico.Valores;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  LerTributos(r);
  return true;
}

// ---- the INI form ----

namespace {

using P = IVozuNFSeXProvider;
namespace cv = VozuNFSeXConversao;
using VN = TGrupoIni<TNFSe>;

// The run time's conversion with the fixed decimal comma; 0 otherwise.
template <auto... Ms>
constexpr TCampoIniNFSe<TNFSe> IniReal(std::string_view chave) {
  return CampoIni<VN>(chave, TTipoIni::Real, ini::Acesso<Ms...>(), "0");
}

template <auto... Ms>
constexpr TCampoIniNFSe<TNFSe> IniInteiroCom(std::string_view chave, std::string_view padrao) {
  return CampoIni<VN>(chave, TTipoIni::Inteiro, ini::Acesso<Ms...>(), padrao);
}

using N = TNFSe;
using R = TIdentificacaoRps;
using Pr = TDadosPrestador;
using To = TDadosTomador;
using Id = TIdentificacao;
using En = TEndereco;
using Se = TDadosServico;
using Va = TValores;
using Tf = TtribFed;

constexpr TCampoIniNFSe<N> kIniIdentificacaoNFSe[] = {
    CampoIni<VN>("LogradouLocalPrestacaoServico", TTipoIni::Texto,
                 TMembroCampo<VN>{nullptr,
                                  [](VN& g, const TVariant& x) {
                                    g.Grupo->LogradouLocalPrestacaoServico =
                                        cv::StrToLogradouroLocalPrestacaoServico(x.AsString());
                                  }},
                 "1"),
};
constexpr TCampoIniNFSe<N> kIniIdentificacaoNFSeNota[] = {
    IniTexto<&N::Numero>("Numero"),
    IniTexto<&N::SeriePrestacao>("SeriePrestacao"),
    IniCodigo<&cv::StatusNFSeToStr, &cv::StrToStatusNFSe, &N::SituacaoNfse>("StatusNFSe"),
    IniTexto<&N::MotivoCancelamento>("MotivoCancelamento"),
    IniDataHoraDef<&N::DataEmissao>("DataEmissao"),
    IniDataHoraDef<&N::Competencia>("Competencia"),
    IniDataHoraDef<&N::dhRecebimento>("dhRecebimento"),
    IniTexto<&N::CodigoVerificacao>("CodigoVerificacao"),
};

// DataEmissaoRps is read by hand: without it, it takes DataEmissao.
constexpr TCampoIniNFSe<N> kIniIdentificacaoRps[] = {
    IniTexto<&N::IdentificacaoRps, &R::Numero>("Numero", 0, "0"),
    IniTexto<&N::IdentificacaoRps, &R::Serie>("Serie", 0, "0"),
    IniDataHoraDef<&N::DataEmissao>("DataEmissao"),
};

constexpr TCampoIniNFSe<N> kIniServico[] = {
    IniTexto<&N::Servico, &Se::ItemListaServico>("ItemListaServico"),
    IniMarcador<&N::Servico, &Se::Discriminacao>("Discriminacao"),
    IniTexto<&N::Servico, &Se::CodigoCnae>("CodigoCnae"),
    IniTexto<&N::Servico, &Se::CodigoAnexoSN>("CodigoAnexoSN"),
    // The newer key wins when both are there.
    IniTexto<&N::Servico, &Se::CodigoServicoNacional>("CodigoCTN|CodigoServicoNacional"),
    IniTexto<&N::Servico, &Se::CodigoNBS>("CodigoNBS"),
    IniTexto<&N::Servico, &Se::InfAdicional>("InfAdicional"),
    IniTexto<&N::Servico, &Se::Endereco, &En::Endereco>("Logradouro"),
    IniTexto<&N::Servico, &Se::Endereco, &En::Numero>("Numero"),
    IniTexto<&N::Servico, &Se::Endereco, &En::Bairro>("Bairro"),
    IniTexto<&N::Servico, &Se::Endereco, &En::Complemento>("Complemento"),
    IniTexto<&N::Servico, &Se::Endereco, &En::CEP>("CEP"),
    IniInteiroCom<&N::Servico, &Se::Endereco, &En::CodigoPais>("CodigoPais", "1058"),
    IniTexto<&N::Servico, &Se::Endereco, &En::UF>("UF"),
    IniTexto<&N::Servico, &Se::Endereco, &En::xPais>("xPais", 0, "BRASIL"),
    IniTexto<&N::Servico, &Se::Endereco, &En::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Servico, &Se::Endereco, &En::xMunicipio>("xMunicipio"),
};
constexpr TCampoIniNFSe<N> kIniServicoNota[] = {
    IniTexto<&N::Servico, &Se::xItemListaServico>("xItemListaServico"),
};

constexpr TCampoIniNFSe<N> kIniValores[] = {
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorServicos>("ValorServicos"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorDeducoes>("ValorDeducoes"),
    IniTexto<&N::Servico, &Se::Valores, &Va::JustificativaDeducao>("JustificativaDeducao"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::BaseCalculo>("BaseCalculo"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::Aliquota>("Aliquota"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorIss>("ValorIss"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorIssRetido>("ValorIssRetido"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorPis>("ValorPis"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::AliquotaPis>("AliquotaPis"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorCofins>("ValorCofins"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::AliquotaCofins>("AliquotaCofins"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorCsll>("ValorCsll"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::AliquotaCsll>("AliquotaCsll"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorInss>("ValorInss"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::AliquotaInss>("AliquotaInss"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorIr>("ValorIr"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::AliquotaIr>("AliquotaIr"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::DescontoIncondicionado>("DescontoIncondicionado"),
};

constexpr TCampoIniNFSe<N> kIniTomador[] = {
    IniTexto<&N::Tomador, &To::IdentificacaoTomador, &Id::CNPJCPF>("CNPJCPF"),
    IniTexto<&N::Tomador, &To::IdentificacaoTomador, &Id::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&N::Tomador, &To::IdentificacaoTomador, &Id::InscricaoEstadual>("InscricaoEstadual"),
    IniTexto<&N::Tomador, &To::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Tomador, &To::Endereco, &En::TipoLogradouro>("TipoLogradouro"),
    IniTexto<&N::Tomador, &To::Endereco, &En::Endereco>("Logradouro"),
    IniTexto<&N::Tomador, &To::Endereco, &En::Numero>("Numero"),
    IniTexto<&N::Tomador, &To::Endereco, &En::Complemento>("Complemento"),
    IniTexto<&N::Tomador, &To::Endereco, &En::Bairro>("Bairro"),
    IniTexto<&N::Tomador, &To::Endereco, &En::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Tomador, &To::Endereco, &En::xMunicipio>("xMunicipio"),
    IniTexto<&N::Tomador, &To::Endereco, &En::UF>("UF"),
    IniInteiro<&N::Tomador, &To::Endereco, &En::CodigoPais>("CodigoPais"),
    IniTexto<&N::Tomador, &To::Endereco, &En::CEP>("CEP"),
    IniTexto<&N::Tomador, &To::Endereco, &En::xPais>("xPais"),
    IniTexto<&N::Tomador, &To::Contato, &TContato::Telefone>("Telefone"),
    IniTexto<&N::Tomador, &To::Contato, &TContato::Email>("Email"),
};

constexpr TCampoIniNFSe<N> kIniPrestador[] = {
    IniTexto<&N::Prestador, &Pr::Endereco, &En::xMunicipio>("xMunicipio"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::UF>("UF"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::TipoLogradouro>("TipoLogradouro"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::Endereco>("Logradouro"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::Numero>("Numero"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::Complemento>("Complemento"),
    // The program's texts are UTF-8 already.
    IniTexto<&N::Prestador, &Pr::Endereco, &En::Bairro>("Bairro"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::CEP>("CEP"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::OptanteSimplesNacional>("OptanteSN", "1"),
};
constexpr TCampoIniNFSe<N> kIniPrestadorNota[] = {
    IniTexto<&N::Prestador, &Pr::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::CNPJCPF>("CNPJ"),
    IniTexto<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::InscricaoEstadual>("InscricaoEstadual"),
    IniDataHoraRegional<&N::DataOptanteSimplesNacional>("DataOptanteSimplesNacional"),
};

constexpr TCampoIniNFSe<N> kIniValoresNFSe[] = {
    IniReal<&N::ValoresNfse, &TValoresNfse::ValorLiquidoNfse>("ValorLiquidoNfse"),
    IniReal<&N::ValoresNfse, &TValoresNfse::BaseCalculo>("BaseCalculo"),
    IniReal<&N::ValoresNfse, &TValoresNfse::Aliquota>("Aliquota"),
    IniReal<&N::ValoresNfse, &TValoresNfse::ValorIss>("ValorIss"),
};

constexpr TCampoIniNFSe<N> kIniTribFederal[] = {
    IniCodigo<&cv::CSTToStr, &cv::StrToCST, &N::Servico, &Se::Valores, &Va::tribFed, &Tf::CST>("CST"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::tribFed, &Tf::vBCPisCofins>("vBCPisCofins"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::tribFed, &Tf::pAliqPis>("pAliqPis"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::tribFed, &Tf::pAliqCofins>("pAliqCofins"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::tribFed, &Tf::vPis>("vPis"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::tribFed, &Tf::vCofins>("vCofins"),
    IniCodigo<&cv::tpRetPisCofinsToStr, &cv::StrTotpRetPisCofins, &N::Servico, &Se::Valores, &Va::tribFed,
              &Tf::tpRetPisCofins>("tpRetPisCofins"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::tribFed, &Tf::vRetCP>("vRetCP"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::tribFed, &Tf::vRetIRRF>("vRetIRRF"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::tribFed, &Tf::vRetCSLL>("vRetCSLL"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::tribFed, &Tf::vBCPCP>("vBCPCP"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::tribFed, &Tf::vBCPIRRF>("vBCPIRRF"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::tribFed, &Tf::vBCCSLL>("vBCCSLL"),
};

}  // namespace

void TNFSeR_Conam::LerIniSecoes(const vero::rtl::TCustomIniFile& AIni, bool ANFSe) {
  TNFSe& n = *NFSe;
  const TSecoesIniNota secao(AIni, n, Provider, ANFSe);
  TValores& v = n.Servico.Valores;
  secao("IdentificacaoNFSe", kIniIdentificacaoNFSe, kIniIdentificacaoNFSeNota);
  if (secao("IdentificacaoRps", kIniIdentificacaoRps, {})) {
    const std::string rps = AIni.ReadString("IdentificacaoRps", "DataEmissaoRps", "");
    n.DataEmissaoRps = rps.empty() ? n.DataEmissao : fnd::TextoParaDataHoraDef(rps, 0);
    if (ANFSe) n.InfID.ID = fnd::OnlyNumber(n.IdentificacaoRps.Numero) + n.IdentificacaoRps.Serie;
  }
  if (secao("Servico", kIniServico, kIniServicoNota)) {
    TEndereco& e = n.Servico.Endereco;
    if (e.xMunicipio.empty()) {
      std::string uf;
      e.xMunicipio = ObterNomeMunicipio(vero::rtl::StrToIntDef(e.CodigoMunicipio, 0), uf);
    }
  }
  if (secao("Valores", kIniValores, {}) && ANFSe) {
    if (v.ValorIssRetido > 0) {
      v.IssRetido = TnfseIssRetido::stRetencao;
      v.ValorIss = 0;
    } else {
      v.IssRetido = TnfseIssRetido::stNormal;
    }
    v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  }
  secao("Tomador", kIniTomador, {});
  secao("Prestador", kIniPrestador, kIniPrestadorNota);
  LerSecoesCrescentesIni(AIni, "Email", 1, "emailCC",
                         [&](const std::string&, const std::string& valor) { n.email().New()->emailCC = valor; });
  if (ANFSe && secao("ValoresNFSe", kIniValoresNFSe, {})) {
    TValoresNfse& vn = n.ValoresNfse;
    if (v.ValorIssRetido > 0) vn.ValorLiquidoNfse -= v.ValorIssRetido;
    v.ValorServicos = vn.ValorLiquidoNfse;
    v.BaseCalculo = vn.BaseCalculo;
    v.Aliquota = vn.Aliquota;
  }
  secao("tribFederal", kIniTribFederal, {});
  if (!ANFSe) {
    TNFSeIniReader ibscbs(n, Provider);
    ibscbs.LerINIIBSCBS(AIni, n.IBSCBS);
    return;
  }
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  // The withheld amount read stays, as the XML reading keeps it.
  if (v.IssRetido == TnfseIssRetido::stNormal) v.ValorIssRetido = 0;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

}  // namespace vero::documents::nfse
