#include "documents/nfse/layouts/Governa/GovernaWriter.h"

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

using F = TFormatoCampo;
namespace conv = VozuNFSeXConversao;

std::string TNFSeW_Governa::NameSpaceRaiz() const { return Provider.GetConfigMsgDados().XmlRps.NameSpace; }

void TNFSeW_Governa::GerarFilhos(TVozuXmlNode& ARaiz) {
  const TNFSe& n = *NFSe;
  const TDadosTomador& t = n.Tomador;
  const TValores& v = n.Servico.Valores;
  auto inf = CreateElement("tcInfRps");
  auto campo = [&](F f, std::string_view tag, int16_t min, int16_t max, const TVariant& valor,
                   std::string_view descricao = "") {
    inf->AppendChild(AddCampo(f, "#1", tag, min, max, 1, valor, descricao));
  };
  auto texto = [&](std::string_view tag, int16_t min, int16_t max, const std::string& valor) {
    campo(F::fcTexto, tag, min, max, valor);
  };
  auto data = [](std::string_view formato, vero::rtl::TDateTime d) {
    return vero::rtl::FormatDateTime(formato, d, vero::rtl::TFormatSettings::BrazilianPortuguese());
  };

  campo(F::fcTexto, "tsNumRps", 1, 10, n.IdentificacaoRps.Numero, "Numero do RPS");
  texto("tsCodVer", 1, 10, n.CodigoVerificacao);
  texto("tsVrsImp", 1, 1, Provider.GetConfigGeral().Params.ValorParametro("VersaoImpressao"));
  texto("tsNumDocTmd", 11, 14, t.IdentificacaoTomador.CNPJCPF);
  texto("tsInsEstTmd", 1, 20, t.IdentificacaoTomador.InscricaoEstadual);
  texto("tsTlfTmd", 1, 11, t.Contato.Telefone);
  texto("tsInsMunTmd", 1, 20, t.IdentificacaoTomador.InscricaoMunicipal);
  texto("tsNomTmd", 5, 100, t.RazaoSocial);
  texto("tsDesEndTmd", 5, 100, t.Endereco.Endereco);
  texto("tsNomBaiTmd", 1, 60, t.Endereco.Bairro);
  texto("tsNomCidTmd", 1, 60, t.Endereco.xMunicipio);
  texto("tsCodEstTmd", 2, 2, t.Endereco.UF);
  texto("tsCEPTmd", 8, 8, t.Endereco.CEP);
  texto("tsEmlTmd", 1, 50, t.Contato.Email);
  texto("tsCodAti", 4, 10, n.Servico.CodigoTributacaoMunicipio);
  campo(F::fcDecimal2, "tsPerAlq", 1, 15, v.Aliquota);

  const bool comRegime = n.RegRec != TRegRec::regNenhum;
  const std::string emissao = vero::rtl::StringReplace(data("yyyymmdd", n.DataEmissao), "/", "", vero::rtl::rfReplaceAll);
  if (comRegime) {
    texto("tsRegRec", 1, 2, conv::RegRecToStr(n.RegRec));
    texto("tsFrmRec", 1, 2, conv::FrmRecToStr(n.FrmRec));
    if (VersaoNFSe == TVersaoNFSe::ve101) {
      texto("tsMesCmp", 1, 4, data("MM", n.Competencia));
      texto("tsAnoCmp", 1, 4, data("YYYY", n.Competencia));
      texto("tsDatEmsRps", 8, 8, emissao);
    } else if (VersaoNFSe == TVersaoNFSe::ve100) {
      texto("tsDatEmsRps", 8, 8, emissao);
      texto("tsAnoCpt", 1, 4, data("YYYY", n.Competencia));
      texto("tsMesCpt", 1, 4, data("MM", n.Competencia));
    }
  } else {
    texto("tsFrmTrb", 1, 2, "11");
    texto("tsTipRec", 1, 1, n.TipoRecolhimento);
  }
  campo(F::fcDecimal2, "tsVlrRep", 1, 16, v.ValorRepasse);
  campo(F::fcDecimal2, "tsVlrDed", 1, 16, v.ValorDeducoes);
  campo(F::fcDecimal2, "tsVlrDsc", 1, 16, v.DescontoIncondicionado);
  campo(F::fcDecimal2, "tsVlrPIS", 1, 16, v.ValorPis);
  campo(F::fcDecimal2, "tsVlrCOFINS", 1, 16, v.ValorCofins);
  campo(F::fcDecimal2, "tsVlrINSS", 1, 16, v.ValorInss);
  campo(F::fcDecimal2, "tsVlrIR", 1, 16, v.ValorIr);
  campo(F::fcDecimal2, "tsVlrCSLL", 1, 16, v.ValorCsll);
  campo(F::fcDecimal2, "tsVlrOtrRtn", 1, 16, v.valorOutrasRetencoes);
  if (comRegime) {
    texto("tsEstServ", 2, 2, n.Servico.UFPrestacao.empty() ? t.Endereco.UF : n.Servico.UFPrestacao);
    texto("tsMunSvc", 1, 7, n.Servico.CodigoMunicipio.empty() ? t.Endereco.CodigoMunicipio : n.Servico.CodigoMunicipio);
    texto("tsDesOtrRtn", 1, 1000, v.DescricaoOutrasRetencoes);
  }
  texto("tsObs", 1, 1000, n.OutrasInformacoes);

  auto itens = CreateElement("tcItensRps");
  const TItemServicoCollection& lista = n.Servico.ItemServico;
  for (int k = 0; k < lista.Count(); ++k) {
    const TItemServicoCollectionItem& i = *lista.Items(k);
    auto item = CreateElement("tcItemRps");
    item->AppendChild(AddCampo(F::fcInteiro, "#1", "tsSeqItem", 1, 2, 1, k + 1, ""));
    item->AppendChild(AddCampo(F::fcTexto, "#1", "tsDesSvc", 1, 100, 1, i.Descricao, ""));
    item->AppendChild(AddCampo(F::fcDecimal2, "#1", "tsVlrUnt", 1, 16, 1, i.ValorUnitario, ""));
    itens->AppendChild(std::move(item));
  }
  if (lista.Count() > 20)
    AdicionarAlerta("#54", "tcItemRps", "", "Número de ocorrências maior que o máximo permitido - Máximo 20");
  inf->AppendChild(std::move(itens));
  ARaiz.AppendChild(std::move(inf));
}

}  // namespace vero::documents::nfse
