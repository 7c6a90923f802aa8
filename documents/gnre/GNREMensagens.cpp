#include "documents/gnre/GNREMensagens.h"

#include "documents/core/vknConversao.h"
#include "documents/core/xml/CamposLeitor.h"
#include "documents/gnre/GNRERetornoCampos.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::gnre {

namespace {

using vero::rtl::Currency;

TVozuTipoAmbienteGNRE Ambiente(const std::string& codigo) {
  bool ok = false;
  return vknConversao::StrToTpAmb(ok, codigo);
}

// The receipt numbers of the authority have 10 digits; a longer one is
// written as it is, for the generator to flag.
std::string ZerosAEsquerda(const std::string& texto, size_t tamanho) {
  return texto.size() >= tamanho ? texto : std::string(tamanho - texto.size(), '0') + texto;
}

// Tipo 11 replaces "valorGNRE".
constexpr TValorPorTipo<TDadosGuiaRetorno> kValores[] = {
    {"11", &TDadosGuiaRetorno::ValorPrincipal}, {"12", &TDadosGuiaRetorno::ValorFECP},
    {"21", &TDadosGuiaRetorno::ValorTotal},     {"22", &TDadosGuiaRetorno::TotalFECP},
    {"31", &TDadosGuiaRetorno::MultaICMS},      {"32", &TDadosGuiaRetorno::MultaFECP},
    {"41", &TDadosGuiaRetorno::JurosICMS},      {"42", &TDadosGuiaRetorno::JurosFECP},
    {"51", &TDadosGuiaRetorno::AtualMonetICMS}, {"52", &TDadosGuiaRetorno::AtualMonetFECP},
};

}  // namespace

bool TTretLote_GNRE::LerXml() {
  TLeitor& L = fLeitor;
  TCamposLeitor C(L);
  L.SetGrupo(L.Arquivo());
  if (!Grupo(L, 1, "ns1:TRetLote_GNRE")) return false;
  ambiente = Ambiente(C.Texto("ns1:Ambiente"));
  if (Grupo(L, 2, "ns1:situacaoRecepcao")) {
    situacaoRecepcao.codigo = C.Inteiro("ns1:codigo");
    situacaoRecepcao.descricao = C.Texto("ns1:descricao");
  }
  if (Grupo(L, 2, "ns1:recibo")) {
    recibo.numero = C.Texto("ns1:numero");
    recibo.dataHoraRecibo = C.DataHora("ns1:dataHoraRecibo");
    recibo.tempoEstimadoProc = C.Inteiro("ns1:tempoEstimadoProc");
  }
  return true;
}

bool TConsResLoteGNRE::GerarXML() {
  TGerador& g = fGerador;
  g.SetArquivoFormatoXML("");
  g.GerarGrupo(std::string("TConsLote_GNRE xmlns=\"") + cNameSpaceMensagensGNRE + "\"");
  g.GerarCampo(TFormatoCampo::fcTexto, "", "ambiente", 1, 1, 1, VozuDFeConversao::TipoAmbienteToStr(ambiente),
               "Identificação do Ambiente");
  g.GerarCampo(TFormatoCampo::fcTexto, "", "numeroRecibo", 10, 14, 1, ZerosAEsquerda(numeroRecibo, 10),
               "Numero do recibo");
  if (incluirPDFGuias) g.GerarCampo(TFormatoCampo::fcTexto, "", "incluirPDFGuias", 1, 1, 1, std::string("S"));
  g.GerarGrupo("/TConsLote_GNRE");
  return g.ListaDeAlertas().Count() == 0;
}

bool TTResultLote_GNRE::LerXml() {
  TLeitor& L = fLeitor;
  TCamposLeitor C(L);
  L.SetArquivo(vero::rtl::StringReplace(L.Arquivo(), "ns1:", "", vero::rtl::rfReplaceAll));
  L.SetGrupo(L.Arquivo());
  if (!Grupo(L, 1, "TResultLote_GNRE")) return false;
  const bool layout200 = L.Grupo().find("versao=\"2.00\"") != std::string::npos;
  ambiente = Ambiente(C.Texto("ambiente"));
  numeroRecibo = C.Texto("numeroRecibo");
  if (!layout200) resultado = C.Texto("resultado");
  if (Grupo(L, 2, "situacaoProcess")) {
    situacaoProcess.codigo = C.Inteiro("codigo");
    situacaoProcess.descricao = C.Texto("descricao");
  }
  if (layout200) return LerGuias();
  LerTexto();
  return true;
}

void TTResultLote_GNRE::LerTexto() {
  vero::rtl::TStringList linhas;
  linhas.SetText(resultado);
  for (int i = 0; i < linhas.Count(); ++i) {
    const std::string& texto = linhas[i];
    if (texto.empty()) continue;
    const TLinhaGNRE linha(texto);
    switch (texto[0]) {
      case '0':
        LerLinhaGNRE(linha, InfoCabec, campos_gnre::kCabecalho);
        break;
      case '1': {
        TGuiaCollectionItem& item = *guia.New();
        item.TXT = texto;
        item.GuiaXML = false;
        LerLinhaGNRE(linha, static_cast<TDadosGuiaRetorno&>(item), campos_gnre::kGuia);
        break;
      }
      case '2':
        LerLinhaGNRE(linha, *motivosRejeicao.New(), campos_gnre::kRejeicao);
        break;
      default:
        break;
    }
  }
}

bool TTResultLote_GNRE::LerGuias() {
  TLeitor& L = fLeitor;
  TCamposLeitor C(L);
  if (!Grupo(L, 2, "resultado")) return false;
  pdfGuias = C.Texto("pdfGuias");
  for (int n = 1; Grupo(L, 3, "guia", n); ++n) {
    TGuiaCollectionItem& g = *guia.New();
    std::string xml = std::string("<guia versao=\"2.00\" xmlns=\"") + cNameSpaceMensagensGNRE + "\">" + L.Grupo() +
                      "</guia>";
    if (xml.find("<?xml") == std::string::npos) xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + xml;
    g.XML = xml;
    g.GuiaXML = true;
    g.SequencialGuia = n;
    g.SituacaoGuia = C.Texto("situacaoGuia");
    g.UFFavorecida = C.Texto("ufFavorecida");
    g.TipoGNRE = C.Texto("tipoGnre");
    g.ValorPrincipal = LerQuantiaGNRE(L, "valorGNRE");
    g.DataLimitePagamento = C.Texto("dataLimitePagamento");
    g.IdentificadorGuia = std::to_string(C.Inteiro("identificadorGuia"));
    g.NumeroControle = C.Texto("nossoNumero");
    g.RepresentacaoNumerica = C.Texto("linhaDigitavel");
    g.CodigoBarras = C.Texto("codigoBarras");
    g.QRCodePayload = C.Texto("qrcodePayload");

    if (Grupo(L, 4, "contribuinteEmitente")) {
      g.DocEmitente = C.Texto("CNPJ");
      g.TipoDocEmitente = 2;
      g.RazaoSocialEmitente = C.Texto("razaoSocial");
      g.EnderecoEmitente = C.Texto("endereco");
      g.MunicipioEmitente = C.Texto("municipio");
      g.UFEmitente = C.Texto("uf");
      g.CEPEmitente = C.Texto("cep");
      g.TelefoneEmitente = C.Texto("telefone");
      if (g.DocEmitente.empty()) {
        g.DocEmitente = C.Texto("CPF");
        g.TipoDocEmitente = 1;
      }
    }
    if (Grupo(L, 4, "itensGNRE"))
      for (int m = 1; Grupo(L, 5, "item", m); ++m) {
        g.CodReceita = C.Inteiro("receita");
        g.DataVencimento = C.Texto("dataVencimento");
        for (int k = 1; Grupo(L, 6, "documentoOrigem", k); ++k) {
          const int tipo = vero::rtl::StrToIntDef(L.LerAtributo("tipo").AsString(), 0);
          if (tipo == 10 || tipo == 22 || tipo == 24) g.NumDocOrigem = C.Texto("documentoOrigem");
        }
        if (Grupo(L, 6, "contribuinteDestinatario")) {
          g.DocDestinatario = C.Texto("CNPJ");
          g.TipoDocDestinatario = 2;
          if (g.DocDestinatario.empty()) {
            g.DocDestinatario = C.Texto("CPF");
            g.TipoDocDestinatario = 1;
          }
        }
        if (Grupo(L, 6, "referencia")) g.MesAnoReferencia = C.Texto("mes") + C.Texto("ano");
        LerValoresPorTipo(L, 6, g, kValores);
      }
    if (Grupo(L, 4, "motivosRejeicao"))
      for (int k = 1; Grupo(L, 5, "motivo", k); ++k) {
        TRejeicaoGuiaCollectionItem& r = *motivosRejeicao.New();
        r.SequencialGuia = n;
        r.CodMotivoRejeicao = C.Inteiro("codigo");
        r.DescMotivoRejeicao = C.Texto("descricao");
        r.NomeCampo = C.Texto("campo");
      }
    if (Grupo(L, 4, "informacoesComplementares")) g.InfoComplementares = C.Texto("informacao");
    LerDadosPagamento(L, 4, g.DadosPagamento);
  }
  return true;
}

}  // namespace vero::documents::gnre
