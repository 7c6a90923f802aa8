// The NFC-e QR-code text and public-query address, and the contingency data
// printed on a contingency DANFE: the component's look-ups over a note.

#include <cctype>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

namespace {

using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

// Fixed to a point and two decimals whatever the locale, since the result is part of hashed text:
// 1234.5 gives "1234.50".
std::string Dinheiro(const Currency& AValor) { return vero::foundation::FloatToString(AValor.ToDouble(), '.', "0.00"); }

// Letter case matters because the hex text is itself hashed: "J" is 4A or 4a, and the two lead to
// different hashes.
std::string Hexa(const std::string& ATexto, bool AMinusculas) {
  std::string h = vero::foundation::AsciiToHex(ATexto);
  if (AMinusculas)
    for (char& c : h) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return h;
}

std::string Maiusculas(std::string ATexto) {
  for (char& c : ATexto) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexto;
}

std::string IdDestinatario(const TNFe& ANFe) {
  // A foreign id takes precedence over CNPJ or CPF. The result is empty when the recipient has
  // neither.
  if (!ANFe.dest.idEstrangeiro.empty()) return ANFe.dest.idEstrangeiro;
  return vero::foundation::OnlyAlphaNum(vero::rtl::Trim(ANFe.dest.CNPJCPF));
}

// Position 35 of the key (model 59 keys carry no emission type).
bool Offline(const std::string& AChave) {
  // The length test has to come first: it makes an empty or short key answer false instead of
  // being indexed past its end.
  return AChave.size() >= 35 && ExtrairModeloChaveAcesso(AChave) != "59" && AChave[34] == '9';
}

std::string Dia(vero::rtl::TDateTime AData) { return vero::rtl::FormatDateTime("dd", AData); }

}  // namespace

TvknVersaoQrCode TVozuNFe::AjustarVersaoQRCode(TvknVersaoQrCode AConfigurada, double AVersaoLayout) {
  // The small margin absorbs the inexact binary form of 3.10. Up to that layout the configured
  // format is ignored: 3.10 with veqr300 still gives veqr000, while 4.00 with veqr000 is raised to
  // veqr100.
  if (AVersaoLayout <= 3.10 + 1e-9) return TvknVersaoQrCode::veqr000;
  if (AConfigurada == TvknVersaoQrCode::veqr000 || AConfigurada == TvknVersaoQrCode::veqr100)
    return TvknVersaoQrCode::veqr100;
  return AConfigurada;
}

// Builds the address in one of three formats. Formats 1 and 2 can use the signature's DigestValue,
// so the note must be signed and its signature read into the model beforehand, as
// NotaFiscal::Assinar does.
std::string TVozuNFe::ObterURLQRCode(const TNFe& ANFe) {
  const TvknVersaoQrCode formato = AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode(), ANFe.infNFe.versao);
  const std::string uf = vero::foundation::CodigoUFparaUF(ANFe.ide.cUF);
  const bool homologacao = ANFe.ide.tpAmb == TVozuTipoAmbiente::taHomologacao;
  const double versaoURL = formato == TvknVersaoQrCode::veqr300 ? 3.0 : formato == TvknVersaoQrCode::veqr200 ? 2.0 : 1.0;
  const std::string url = ObterURLServico("NFCe", uf, homologacao, "URL-QRCode", versaoURL);
  const std::string chave = ExtrairChaveAcesso(ANFe.infNFe.Id);
  const std::string ambiente = VozuDFeConversao::TipoAmbienteToStr(ANFe.ide.tpAmb);
  const int estado = ANFe.ide.cUF;
  // These states get the hex fields in lower case; the final hash stays in upper case for all.
  const bool minusculas = estado == 35 || estado == 41 || estado == 50;
  const std::string vNF = Dinheiro(ANFe.total.ICMSTot.vNF);

  if (formato == TvknVersaoQrCode::veqr300) {
    std::string p = chave + "|3|" + ambiente;
    // An online note needs only key, format and environment. An offline one also carries day,
    // total, recipient and a hash. This format returns before the CSC check, so it works without
    // one.
    if (Offline(chave)) {
      std::string tipo;
      // A document of 14 characters gives "1", one of 11 gives "2" and a foreign id "3". With no
      // recipient both fields stay empty, but their bars remain so that the positions hold.
      if (!ANFe.dest.idEstrangeiro.empty()) tipo = "3";
      const std::string doc = vero::foundation::OnlyAlphaNum(vero::rtl::Trim(ANFe.dest.CNPJCPF));
      if (doc.size() == 11) tipo = "2";
      if (doc.size() == 14) tipo = "1";
      p += "|" + Dia(ANFe.ide.dEmi) + "|" + vNF + "|" + tipo + "|" + IdDestinatario(ANFe);
      // The hash is computed before the append, so it covers the text up to the recipient without
      // the bar in front of the hash.
      p += "|" + SSL().CalcularHash(p, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true);
    }
    return url + (url.find("?p=") == std::string::npos ? "?p=" : "") + p;
  }

  // A made-up secret from digits of the key would be guessable: the QR code
  // of formats 1 and 2 needs the CSC and its id the authority issued.
  const std::string csc = Configuracoes().Geral().CSC();
  const std::string idCSC = Configuracoes().Geral().IdCSC();
  // An id that is empty, not numeric or zero is refused like a missing CSC, because StrToIntDef
  // turns the first two into 0.
  if (csc.empty() || vero::rtl::StrToIntDef(idCSC, 0) == 0)
    GerarErro("CSC e IdCSC precisam ser informados para gerar o QR Code da NFC-e");
  const int token = vero::rtl::StrToIntDef(idCSC, 0);
  auto sha1 = [this](const std::string& ATexto) {
    return Maiusculas(SSL().CalcularHash(ATexto, TSSLDgst::dgstSHA1, TSSLHashOutput::outHexa, false));
  };

  if (formato == TvknVersaoQrCode::veqr200) {
    std::string p = chave + "|2|" + ambiente + "|";
    if (Offline(chave))
      p += Dia(ANFe.ide.dEmi) + "|" + vNF + "|" + Hexa(ANFe.Signature.DigestValue, minusculas) + "|";
    // This format writes the id without leading zeros, so "000001" becomes "1"; format 1 below
    // pads it to six digits.
    const std::string tokenTexto = std::to_string(token);
    // The CSC enters only the hashed text and does not appear in the address.
    return url + (url.find("?p=") == std::string::npos ? "?p=" : "") + p + tokenTexto + "|" +
           sha1(p + tokenTexto + csc);
  }

  const std::string tokenTexto = vero::foundation::IntToStrZero(token, 6);
  const std::string destinatario = IdDestinatario(ANFe);
  // In this pattern "nn" stands for minutes, since "mm" is the month. The state's UTC offset for
  // that date follows.
  const std::string dhEmi = vero::rtl::FormatDateTime("yyyy-mm-dd'T'hh:nn:ss", ANFe.ide.dEmi) +
                            vero::foundation::GetUTC(uf, ANFe.ide.dEmi);
  std::string p = "chNFe=" + chave + "&nVersao=100&tpAmb=" + ambiente;
  if (!destinatario.empty()) p += "&cDest=" + destinatario;
  p += "&dhEmi=" + Hexa(dhEmi, minusculas) + "&vNF=" + vNF + "&vICMS=" + Dinheiro(ANFe.total.ICMSTot.vICMS) +
       "&digVal=" + Hexa(ANFe.Signature.DigestValue, minusculas) + "&cIdToken=";
  // An address that already has a query is continued with "&". The hash covers the parameters up
  // to the id, followed by the CSC, and not the address itself.
  return url + (url.find('?') != std::string::npos ? "&" : "?") + p + tokenTexto + "&cHashQRCode=" +
         sha1(p + tokenTexto + csc);
}

std::string TVozuNFe::ObterURLConsultaNFCe(int32_t AcUF, VozuDFeConversao::TVozuTipoAmbiente AAmbiente,
                                           double AVersao) {
  const TvknVersaoQrCode formato = AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode(), AVersao);
  // Adjusted by the same rule as the QR code so that both addresses match, except that veqr000
  // looks up 0.0 here and 1.0 there.
  const double numero = formato == TvknVersaoQrCode::veqr300   ? 3.0
                        : formato == TvknVersaoQrCode::veqr200 ? 2.0
                        : formato == TvknVersaoQrCode::veqr100 ? 1.0
                                                               : 0.0;
  return ObterURLServico("NFCe", vero::foundation::CodigoUFparaUF(AcUF),
                         AAmbiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao, "URL-ConsultaNFCe", numero);
}

// Joins fixed-width fields: state 2, emission type 1, document 14, total 14, two tax flags, day 2.
// That makes 35 digits, and the check digit is the 36th.
std::string TVozuNFe::CalcularDadosContingencia(const TNFe& ANFe) {
  std::string dados;
  const bool exterior = ANFe.dest.enderDest.UF == "EX";
  if (exterior) {
    dados = "99";
  } else {
    const int cMun = ANFe.ide.tpNF == VozuDFeConversao::TTipoNFe::tnSaida ? ANFe.dest.enderDest.cMun
                                                                          : ANFe.emit.enderEmit.cMun;
    // The first two digits of a municipality code are its state: 3550308 gives "35".
    dados = vero::foundation::IntToStrZero(cMun, 7).substr(0, 2);
  }
  switch (ANFe.ide.tpEmis) {
    case TVozuTipoEmissao::teContingencia:
    case TVozuTipoEmissao::teFSDA:
    case TVozuTipoEmissao::teSVCAN:
    case TVozuTipoEmissao::teSVCRS:
      dados += vknConversao::TpEmisToStr(ANFe.ide.tpEmis);
      break;
    default:
      dados += "0";
  }
  dados += exterior ? "00000000000000" : vero::foundation::PadLeft(ANFe.dest.CNPJCPF, 14, '0');
  // Adding 0.5 before the cut rounds to whole cents, so a product falling just below 123456 is not
  // a cent short: 1234.56 gives "00000000123456".
  dados += vero::foundation::IntToStrZero(static_cast<int64_t>(ANFe.total.ICMSTot.vNF.ToDouble() * 100 + 0.5), 14);
  dados += ANFe.total.ICMSTot.vICMS.ToDouble() != 0 ? "1" : "2";
  dados += ANFe.total.ICMSTot.vST.ToDouble() != 0 ? "1" : "2";
  dados += Dia(ANFe.ide.dEmi);

  // From the right the weights run 2 to 9 and start over, one for each of the 35 digits.
  static constexpr const char* cPesos = "43298765432987654329876543298765432";
  int soma = 0;
  bool digitos = dados.size() == 35;
  for (size_t i = 0; i < dados.size() && i < 35; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(dados[i]))) digitos = false;
    soma += (dados[i] - '0') * (cPesos[i] - '0');
  }
  const int resto = soma % 11;
  // A remainder of 0 or 1 gives 0, otherwise 11 minus it: 4 gives 7. Text of another length or
  // with a non-digit also gets 0.
  const int dv = !digitos || resto < 2 ? 0 : 11 - resto;
  return dados + std::to_string(dv);
}

}  // namespace vero::documents::nfe
