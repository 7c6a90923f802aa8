#include "documents/nfse/layouts/GeisWeb/GeisWebWriter.h"

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

using F = TFormatoCampo;

namespace {

std::string CodigoLancamento(TTipoLancamento t) {
  switch (t) {
    case TTipoLancamento::tlDevidoNoMunicPrestador: return "N";
    case TTipoLancamento::tlDevidoNoMunicTomador: return "T";
    case TTipoLancamento::tlSimplesNacional: return "P";
    case TTipoLancamento::tlIsentoImune: return "R";
    case TTipoLancamento::tlCancelado: return "C";
  }
  return {};
}

}  // namespace

std::string TNFSeW_GeisWeb::NameSpaceRaiz() const { return Provider.GetConfigMsgDados().LoteRps.NameSpace; }

void TNFSeW_GeisWeb::GerarFilhos(TVozuXmlNode& r) {
  const TNFSe& n = *NFSe;
  const TDadosServico& s = n.Servico;
  const TValores& v = s.Valores;
  const bool v101 = VersaoNFSe == TVersaoNFSe::ve101;
  auto campo = [this](TVozuXmlNode& pai, F f, std::string_view tag, int16_t min, int16_t max, int16_t oc,
                      const TVariant& valor) { pai.AppendChild(AddCampo(f, "#1", tag, min, max, oc, valor, "")); };
  auto grupo = [this](TVozuXmlNode& pai, std::string_view tag) { return pai.AppendChild(CreateElement(tag)); };

  TVozuXmlNode* id = grupo(r, "IdentificacaoRps");
  campo(*id, F::fcInteiro, "NumeroRps", 1, 8, 1,
        vero::rtl::StrToIntDef(vero::rtl::Trim(n.IdentificacaoRps.Numero), 0));
  campo(r, F::fcTexto, "DataEmissao", 1, 10, 1,
        vero::rtl::FormatDateTime("dd/mm/yyyy", n.DataEmissao, vero::rtl::TFormatSettings::BrazilianPortuguese()));

  TVozuXmlNode* servico = grupo(r, "Servico");
  TVozuXmlNode* valores = grupo(*servico, "Valores");
  campo(*valores, F::fcDecimal2, "ValorServicos", 1, 13, 1, v.ValorServicos);
  campo(*valores, F::fcDecimal2, "BaseCalculo", 1, 13, 1, v.BaseCalculo);
  campo(*valores, F::fcDecimal2, "Aliquota", 1, 13, 1, v.Aliquota);
  campo(*servico, F::fcTexto, "CodigoServico", 1, 4, 1, vero::foundation::OnlyNumber(s.ItemListaServico));
  campo(*servico, F::fcTexto, "TipoLancamento", 1, 1, 1, CodigoLancamento(s.TipoLancamento));
  campo(*servico, F::fcTexto, "Discriminacao", 1, 1500, 1, ComQuebraDoProvedor(s.Discriminacao));
  campo(*servico, F::fcTexto, "MunicipioPrestacaoServico", 1, 100, 1, s.MunicipioPrestacaoServico);

  TVozuXmlNode* prestador = grupo(r, "PrestadorServico");
  TVozuXmlNode* idPrest = grupo(*prestador, "IdentificacaoPrestador");
  campo(*idPrest, F::fcTexto, "CnpjCpf", 1, 14, 1, n.Prestador.IdentificacaoPrestador.CNPJCPF);
  campo(*idPrest, F::fcTexto, "InscricaoMunicipal", 1, 16, 1, n.Prestador.IdentificacaoPrestador.InscricaoMunicipal);
  campo(*idPrest, F::fcTexto, "Regime", 1, 1, 1, Provider.RegimeEspecialTributacaoToStr(n.RegimeEspecialTributacao));

  const TDadosTomador& t = n.Tomador;
  TVozuXmlNode* tomador = grupo(r, "TomadorServico");
  TVozuXmlNode* idTom = grupo(*tomador, "IdentificacaoTomador");
  campo(*idTom, F::fcTexto, "CnpjCpf", 1, 14, 1, t.IdentificacaoTomador.CNPJCPF);
  if (v101) {
    campo(*idTom, F::fcTexto, "NIF", 1, 40, 0, t.IdentificacaoTomador.NIF);
    if (t.IdentificacaoTomador.cNaoNIF != TNaoNIF::tnnNaoInformado)
      campo(*idTom, F::fcTexto, "NaoNIF", 1, 1, 0,
            std::string(t.IdentificacaoTomador.cNaoNIF == TNaoNIF::tnnDispensado ? "1" : "2"));
  }
  campo(*tomador, F::fcTexto, "RazaoSocial", 1, 100, 1, t.RazaoSocial);
  TVozuXmlNode* end = grupo(*tomador, "Endereco");
  campo(*end, F::fcTexto, "Rua", 1, 60, 1, t.Endereco.Endereco);
  campo(*end, F::fcTexto, "Numero", 1, 10, 1, t.Endereco.Numero);
  campo(*end, F::fcTexto, "Bairro", 1, 50, 1, t.Endereco.Bairro);
  campo(*end, F::fcTexto, "Cidade", 1, 40, 1, t.Endereco.CodigoMunicipio);
  campo(*end, F::fcTexto, "Estado", 1, 2, 1, t.Endereco.UF);
  campo(*end, F::fcTexto, "Cep", 1, 11, 1, t.Endereco.CEP);
  if (v101) {
    campo(*end, F::fcTexto, "Pais", 1, 11, 0, t.Endereco.xPais);
    campo(*end, F::fcTexto, "ProvReg", 1, 11, 0, std::string("."));
  }
  campo(*end, F::fcTexto, "Telefone", 1, 11, 0, t.Contato.Telefone);
  campo(*end, F::fcTexto, "Email", 1, 100, 0, t.Contato.Email);

  TVozuXmlNode* orgao = grupo(r, "OrgaoGerador");
  campo(*orgao, F::fcTexto, "CodigoMunicipio", 1, 10, 1, n.Prestador.Endereco.CodigoMunicipio);
  campo(*orgao, F::fcTexto, "Uf", 1, 2, 1, n.Prestador.Endereco.UF);

  TVozuXmlNode* outros = grupo(r, "OutrosImpostos");
  campo(*outros, F::fcDecimal2, "Pis", 1, 13, 1, v.ValorPis);
  campo(*outros, F::fcDecimal2, "Cofins", 1, 13, 1, v.ValorCofins);
  campo(*outros, F::fcDecimal2, "Csll", 1, 13, 1, v.ValorCsll);
  campo(*outros, F::fcDecimal2, "Irrf", 1, 13, 1, v.ValorIr);
  campo(*outros, F::fcDecimal2, "Inss", 1, 13, 1, v.ValorInss);

  if (v101) {
    campo(r, F::fcTexto, "NCM", 1, 10, 1, s.CodigoNCM);
    campo(r, F::fcTexto, "NBS", 1, 10, 1, s.CodigoNBS);
    campo(r, F::fcTexto, "CodigoNacional", 6, 6, 1, s.CodigoServicoNacional);
    if (n.IBSCBS.valores.trib.gIBSCBS.CST != VozuDFeConversao::TCSTIBSCBS::cstNenhum)
      r.AppendChild(GerarXMLIBSCBS(n.IBSCBS));
  }
}

std::unique_ptr<TVozuXmlNode> TNFSeW_GeisWeb::GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS) {
  auto no = CreateElement(TagIBSCBS);
  no->AppendChild(GerarXMLValores(IBSCBS.valores));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_GeisWeb::GerarXMLValores(const Tvalorestrib& valores) {
  auto no = CreateElement("valores");
  no->AppendChild(GerarXMLtrib(valores.trib));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_GeisWeb::GerarXMLgIBSCBS(const TgIBSCBS& gIBSCBS) {
  const TtotCIBS& tot = NFSe->infNFSe.IBSCBS.totCIBS;
  auto no = CreateElement("gIBSCBS");
  no->AppendChild(AddCampo(F::fcTexto, "#1", "cClassTrib", 6, 6, 1, gIBSCBS.cClassTrib, ""));
  no->AppendChild(AddCampo(F::fcDecimal2, "#1", "Ibs", 1, 15, 1, tot.gIBS.vIBSTot, ""));
  no->AppendChild(AddCampo(F::fcDecimal2, "#1", "Cbs", 1, 15, 1, tot.gCBS.vCBS, ""));
  auto regular = CreateElement("gTribRegular");
  regular->AppendChild(AddCampo(F::fcTexto, "#1", "cClassTribReg", 6, 6, 1, gIBSCBS.gTribRegular.cClassTribReg, ""));
  no->AppendChild(std::move(regular));
  return no;
}

}  // namespace vero::documents::nfse
