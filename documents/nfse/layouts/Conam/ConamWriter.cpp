#include "documents/nfse/layouts/Conam/ConamWriter.h"

#include <algorithm>

#include "documents/core/VozuDFeConversao.h"
#include "documents/nfse/layouts/Conam/ConamCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace conam;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;
namespace dfe = VozuDFeConversao;

constexpr int32_t kBrasil = 1058;

TEnderecoReg50 DeNacional(const Tender& e) {
  return {e.endNac.CEP, e.endExt.CodigoPais, e.endExt.cEndPost, e.endExt.xCidade, e.endExt.xEstProvReg,
          e.Logradouro, e.Numero,            e.Complemento,     e.Bairro};
}

TEnderecoReg50 DeImovel(const TenderImovel& e) {
  return {e.CEP, e.endExt.CodigoPais, e.endExt.cEndPost, e.endExt.xCidade, e.endExt.xEstProvReg,
          e.Logradouro, e.Numero, e.Complemento, e.Bairro};
}

// The work's address in the classic form: a foreign one (a country other
// than Brazil) goes as the foreign part, as the taker's does in Reg40.
TEnderecoReg50 DeClassico(const TEndereco& e) {
  TEnderecoReg50 r{{}, 0, {}, {}, {}, e.Endereco, e.Numero, e.Complemento, e.Bairro};
  if (e.CodigoPais == 0 || e.CodigoPais == kBrasil) {
    r.CEP = e.CEP;
  } else {
    r.cPais = e.CodigoPais;
    r.cEndPost = e.CEP;
    r.xCidade = e.xMunicipio;
    r.xEstProvReg = e.UF;
  }
  return r;
}

}  // namespace

void TNFSeW_Conam::AjustarOpcoes() { Opcoes().DecimalChar = ','; }

// The writer's marker becomes the provider's line-break text, and so do the
// description's own line breaks: left to the field writer they would turn
// into the writer's marker after the exchange, which the reader never
// takes back.
std::string TNFSeW_Conam::ComQuebraConam(const std::string& Texto) {
  const std::string& marcador = Opcoes().QuebraLinha;
  const std::string& provedor = Provider.GetConfigGeral().QuebradeLinha;
  std::string t = marcador.empty() ? Texto : vero::rtl::StringReplace(Texto, marcador, provedor, vero::rtl::rfReplaceAll);
  return fnd::ChangeLineBreak(t, provedor);
}

void TNFSeW_Conam::GerarFilhos(TVozuXmlNode& ARaiz) {
  const TNFSe& n = *NFSe;
  for (const TDescricaoCampo<TNFSe>& c : kReg20) {
    if (c.Tag == "DiscrSrv")
      ARaiz.AppendChild(GerarCampoValor(*this, c, TVariant(ComQuebraConam(n.Servico.Discriminacao))));
    else if (c.Tag == "DiscrDed")
      ARaiz.AppendChild(GerarCampoValor(*this, c, TVariant(ComQuebraConam(n.Servico.Valores.JustificativaDeducao))));
    else
      ARaiz.AppendChild(GerarCampo(*this, c, n));
  }
  if (n.LogradouLocalPrestacaoServico == TLogradouroLocalPrestacaoServico::llpPrestador)
    GerarCampos(*this, ARaiz, n, kLocPre);
  GerarCampos(*this, ARaiz, n, Tabela<TNFSe>(kEmails, 1 + std::min(n.email().Count(), 2)));

  QtdReg30 = 0;
  ValReg30 = 0;
  QtdReg40 = 0;
  QtdReg50 = 0;
  const TValores& v = n.Servico.Valores;
  if (v.AliquotaPis > 0 || v.AliquotaCofins > 0 || v.AliquotaCsll > 0 || v.AliquotaInss > 0 || v.AliquotaIr > 0)
    ARaiz.AppendChild(GerarReg30());
  const TDadosServico& s = n.Servico;
  if (v.DescontoIncondicionado > 0 || !s.InfAdicional.empty() || !s.CodigoCnae.empty() ||
      !s.CodigoAnexoSN.empty() || !s.CodigoServicoNacional.empty() || !s.CodigoNBS.empty() ||
      n.IBSCBS.tpEnteGov != TtpEnteGov::tcgNenhum || n.Tomador.Endereco.CodigoPais != kBrasil)
    ARaiz.AppendChild(GerarReg40());
  if (!n.IBSCBS.dest.RazaoSocial.empty() || !n.ConstrucaoCivil.nCei.empty() || !n.IBSCBS.imovel.cCIB.empty())
    ARaiz.AppendChild(GerarReg50());
  ARaiz.AppendChild(GerarReg60());
  NFSe->QtdReg30 = QtdReg30;
  NFSe->ValReg30 = ValReg30;
  NFSe->QtdReg40 = QtdReg40;
  NFSe->QtdReg50 = QtdReg50;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Conam::GerarReg30() {
  const TValores& v = NFSe->Servico.Valores;
  const TtribFed& f = v.tribFed;
  auto reg = CreateElement("Reg30");
  for (const TTributoConam& t : kTributos) {
    const double aliquota = v.*t.Aliquota;
    if (aliquota <= 0) continue;
    const double valor = v.*t.Valor;
    const double base = f.*t.Base;
    const bool pisCofins = !t.BaseSoPositiva;
    auto item = CreateElement("Reg30Item");
    item->AppendChild(AddCampo(F::fcTexto, "#1", "TributoSigla", 1, 6, 1, std::string(t.Sigla)));
    if (pisCofins) item->AppendChild(AddCampo(F::fcTexto, "#1", "TributoCST", 1, 2, 1, CSTToStr(f.CST)));
    item->AppendChild(AddCampo(F::fcTexto, "#1", "TributoIdRet", 1, 3, 1,
                               f.tpRetPisCofins == TtpRetPisCofins::trpcNaoRetido ? "NAO" : "SIM"));
    if (pisCofins || base > 0) item->AppendChild(AddCampo(F::fcDecimal2, "#1", "TributoBaseCalc", 1, 16, 1, base));
    item->AppendChild(AddCampo(F::fcDecimal2, "#1", "TributoAliquota", 1, 5, 1, aliquota));
    item->AppendChild(AddCampo(F::fcDecimal2, "#1", "TributoValor", 1, 16, 1, valor));
    reg->AppendChild(std::move(item));
    ++QtdReg30;
    ValReg30 += valor;
  }
  return reg;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Conam::GerarReg40() {
  const TNFSe& n = *NFSe;
  const TDadosServico& s = n.Servico;
  auto reg = CreateElement("Reg40");
  auto item = [&](std::string_view codigo, const std::string& conteudo) {
    auto no = CreateElement("Reg40Item");
    no->AppendChild(AddCampo(F::fcTexto, "#1", "SiglaCpoAdc", 1, 20, 1, std::string(codigo)));
    no->AppendChild(AddCampo(F::fcTexto, "#1", "ConteudoCpoAdc", 1, 4000, 1, conteudo));
    reg->AppendChild(std::move(no));
    ++QtdReg40;
  };
  if (s.Valores.DescontoIncondicionado > 0)
    item("DESCINCOND", vero::rtl::FormatFloat("0.00", s.Valores.DescontoIncondicionado, FormatoBr()));
  if (!s.InfAdicional.empty()) item("DADOSADICIONAIS", s.InfAdicional);
  if (!s.CodigoCnae.empty()) item("SRV_CNAE", s.CodigoCnae);
  if (!s.CodigoAnexoSN.empty()) item("SRV_ANEXOSN", s.CodigoAnexoSN);
  if (!s.CodigoServicoNacional.empty()) item("SRV_CTN", s.CodigoServicoNacional);
  if (!s.CodigoNBS.empty()) item("SRV_NBS", s.CodigoNBS);
  if (n.IBSCBS.tpEnteGov != TtpEnteGov::tcgNenhum) item("TOM_TPENTGOV", dfe::tpEnteGovToStr(n.IBSCBS.tpEnteGov));
  const TEndereco& t = n.Tomador.Endereco;
  if (t.CodigoPais != kBrasil) {
    item("TOMEXT_PAIS", CodigoPaisToISOAlfa2(t.CodigoPais));
    item("TOMEXT_CODPOST", t.CEP);
    item("TOMEXT_CIDADE", t.xMunicipio);
    item("TOMEXT_ESTPROVREG", t.UF);
  }
  const TEndereco& l = s.Endereco;
  if (l.CodigoPais != kBrasil) {
    item("LOCPREEXT_CODPOST", l.CEP);
    item("LOCPREEXT_CIDADE", l.xMunicipio);
    item("LOCPREEXT_ESTPROVREG", l.UF);
  }
  return reg;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Conam::GerarReg50() {
  const TNFSe& n = *NFSe;
  auto reg = CreateElement("Reg50");
  auto item = [&](int tipo, std::unique_ptr<TVozuXmlNode> grupo, const TEnderecoReg50& endereco) {
    auto no = CreateElement("Reg50Item");
    no->AppendChild(AddCampo(F::fcInteiro, "#1", "TipoEnd", 1, 1, 1, tipo));
    no->AppendChild(std::move(grupo));
    no->AppendChild(GerarEndereco(endereco));
    reg->AppendChild(std::move(no));
    ++QtdReg50;
  };
  // Each record carries the address of its own data.
  if (!n.IBSCBS.dest.RazaoSocial.empty()) item(1, GerarDestinatario(), DeNacional(n.IBSCBS.dest.Endereco));
  if (!n.ConstrucaoCivil.nCei.empty()) item(2, GerarObra(), DeClassico(n.ConstrucaoCivil.Endereco));
  if (!n.IBSCBS.imovel.cCIB.empty()) {
    auto bens = CreateElement("BensImov");
    bens->AppendChild(AddCampo(F::fcTexto, "#1", "BensImobCIB", 1, 1, 1, n.IBSCBS.imovel.cCIB));
    item(3, std::move(bens), DeImovel(n.IBSCBS.imovel.Endereco));
  }
  return reg;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Conam::GerarDestinatario() {
  const TDadosdaPessoa& d = NFSe->IBSCBS.dest;
  std::string tipo;
  std::string documento;
  if (!d.NIF.empty()) {
    tipo = "E";
  } else {
    documento = fnd::OnlyAlphaNum(vero::rtl::Trim(d.CNPJCPF));
    if (!documento.empty() && documento.size() <= 11) {
      documento = fnd::PadLeft(documento, 11, '0');
      tipo = "F";
    } else if (!documento.empty()) {
      if (documento.size() != 14) documento = fnd::PadLeft(documento, 14, '0');
      tipo = "J";
    }
  }
  auto no = CreateElement("Destinatario");
  no->AppendChild(AddCampo(F::fcTexto, "#1", "DestTipPes", 1, 1, 1, tipo));
  if (tipo == "E")
    no->AppendChild(AddCampo(F::fcTexto, "#1", "DestNIF", 1, 40, 1, d.NIF));
  else if (!documento.empty())
    no->AppendChild(AddCampo(F::fcTexto, "#1", "DestCpfCnpj", 0, 14, 1, documento));
  else
    no->AppendChild(AddCampo(F::fcTexto, "#1", "DestNaoNIF", 1, 1, 1, NaoNIFToStr(d.cNaoNIF)));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "DestNome", 1, 300, 1, d.RazaoSocial));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Conam::GerarObra() {
  const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  auto no = CreateElement("Obra");
  no->AppendChild(AddCampo(F::fcTexto, "#1", "ObraIdLocal", 1, 1, 1, c.IdLocal));
  no->AppendChild(AddCampo(F::fcDataBr, "#1", "ObraDtInicio", 10, 10, 1, TVariant::DataHora(c.DataInicio)));
  // The record repeats the place under the same name, with room for 20.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "ObraIdLocal", 1, 20, 1, c.IdLocal));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "ObraCEICNO", 1, 30, 1, c.nCei));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Conam::GerarEndereco(const TEnderecoReg50& e) {
  auto no = CreateElement("Endereco");
  if (!e.CEP.empty())
    no->AppendChild(AddCampo(F::fcTexto, "#1", "EndCEP", 8, 8, 1, e.CEP));
  else
    GerarCampos(*this, *no, e, kEnderecoExterior);
  GerarCampos(*this, *no, e, kEnderecoLogradouro);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Conam::GerarReg60() {
  const TIBSCBSDPS& g = NFSe->IBSCBS;
  auto no = GerarGrupo(*this, "Reg60_RTC", g, kReg60);
  const TgIBSCBS& t = g.valores.trib.gIBSCBS;
  auto ibscbs = CreateElement("gIBSCBS");
  ibscbs->AppendChild(AddCampo(F::fcTexto, "#1", "CST", 3, 3, 1, dfe::CSTIBSCBSToStr(t.CST)));
  ibscbs->AppendChild(AddCampo(F::fcTexto, "#1", "CClassTrib", 6, 6, 1, t.cClassTrib));
  ibscbs->AppendChild(AddCampo(F::fcTexto, "#1", "CCodCredPres", 2, 2, 0, dfe::cCredPresToStr(t.cCredPres)));
  no->AppendChild(std::move(ibscbs));
  auto reg = CreateElement("gTribReg");
  reg->AppendChild(AddCampo(F::fcTexto, "#1", "CST", 3, 3, 1, dfe::CSTIBSCBSToStr(t.gTribRegular.CSTReg)));
  reg->AppendChild(AddCampo(F::fcTexto, "#1", "CClassTrib", 6, 6, 1, t.gTribRegular.cClassTribReg));
  no->AppendChild(std::move(reg));
  auto dif = CreateElement("gDif");
  dif->AppendChild(AddCampo(F::fcDecimal2, "#1", "PDifUF", 1, 15, 1, t.gDif.pDifUF));
  dif->AppendChild(AddCampo(F::fcDecimal2, "#1", "PDifMun", 1, 15, 1, t.gDif.pDifMun));
  dif->AppendChild(AddCampo(F::fcDecimal2, "#1", "PDifCBS", 1, 15, 1, t.gDif.pDifCBS));
  no->AppendChild(std::move(dif));
  return no;
}

}  // namespace vero::documents::nfse
