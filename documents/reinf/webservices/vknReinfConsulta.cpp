/*
 * Builds the query for one event's receipt in two forms: GerarXML writes the `consultar` body and
 * GerarURL appends the path of a REST address. Both work from the members the caller has filled in
 * and run Preparar first, which derives the registration type codes and cuts the taxpayer number
 * in place. One table, cLinhas, tells per event type which members follow the common ones and in
 * what order, so a new event type needs a row there and no new branch.
 */
#include "documents/reinf/webservices/vknReinfConsulta.h"

#include <cstdlib>
#include <span>

namespace vero::documents::reinf::consulta {

namespace {

using F = TFormatoCampo;
using T = vknConversaoReinf::TTipoEventoReinf;
using C = TReinfConsulta;

// One field of the `consultar` body after nrInsc: a text, an integer read
// from a text, or the date (no member).
struct TCampoConsulta {
  const char* Tag;
  std::string C::*Valor;
  // Length bounds handed to GerarCampo; 11 to 14, for example, admits both a CPF and a CNPJ.
  int16_t Min, Max;
  F Formato = F::fcTexto;
};

constexpr TCampoConsulta cPerApur{"perApur", &C::PerApur, 7, 7};
constexpr TCampoConsulta cTpInscEstab{"tpInscEstab", &C::TpInscEstab, 1, 1};
constexpr TCampoConsulta cNrInscEstab{"nrInscEstab", &C::NrInscEstab, 11, 14};

constexpr TCampoConsulta cCampos2099[] = {cPerApur};
constexpr TCampoConsulta cCampos2010[] = {cPerApur, cTpInscEstab, cNrInscEstab,
                                          {"cnpjPrestador", &C::CnpjPrestador, 11, 14}};
constexpr TCampoConsulta cCampos2020[] = {cPerApur,
                                          {"nrInscEstabPrest", &C::NrInscEstab, 11, 14},
                                          {"tpInscTomador", &C::TpInscTomador, 1, 1},
                                          {"nrInscTomador", &C::NrInscTomador, 11, 14}};
constexpr TCampoConsulta cCampos2030[] = {cPerApur, cNrInscEstab};
// The producer's number travels in NrInscEstab, while the acquirer is the taxpayer itself: its
// type is TpInsc and its number the full one Preparar keeps in NrInscAdq.
constexpr TCampoConsulta cCampos2055[] = {cPerApur,
                                          {"tpInscAdq", &C::TpInsc, 1, 1, F::fcInteiro},
                                          {"nrInscAdq", &C::NrInscAdq, 11, 14},
                                          {"tpInscProd", &C::TpInscProd, 1, 1},
                                          {"nrInscProd", &C::NrInscEstab, 11, 14}};
constexpr TCampoConsulta cCampos2060[] = {cPerApur, cTpInscEstab, cNrInscEstab};
constexpr TCampoConsulta cCampos3010[] = {{"dtApur", nullptr, 10, 10, F::fcData}, cNrInscEstab};

// The path values after the code; R-4010 and R-4020 take the beneficiary
// apart.
constexpr std::string C::*cUrlInsc[] = {&C::TpInsc, &C::NrInsc};
constexpr std::string C::*cUrlPeriodo[] = {&C::TpInsc, &C::NrInsc, &C::PerApur};
constexpr std::string C::*cUrl2010[] = {&C::TpInsc,      &C::NrInsc,      &C::PerApur,
                                        &C::TpInscEstab, &C::NrInscEstab, &C::CnpjPrestador};
constexpr std::string C::*cUrl2020[] = {&C::TpInsc,      &C::NrInsc,        &C::PerApur,
                                        &C::NrInscEstab, &C::TpInscTomador, &C::NrInscTomador};
constexpr std::string C::*cUrl2030[] = {&C::TpInsc, &C::NrInsc, &C::PerApur, &C::NrInscEstab};
// TpInsc appears twice on purpose: first beside the 8-digit root, then as the type of the acquirer
// number that follows it.
constexpr std::string C::*cUrl2055[] = {&C::TpInsc,    &C::NrInsc,     &C::PerApur,    &C::TpInsc,
                                        &C::NrInscAdq, &C::TpInscProd, &C::NrInscEstab};
constexpr std::string C::*cUrl2060[] = {&C::TpInsc, &C::NrInsc, &C::PerApur, &C::TpInscEstab, &C::NrInscEstab};
constexpr std::string C::*cUrl4080[] = {&C::TpInsc,      &C::NrInsc,      &C::PerApur,
                                        &C::TpInscEstab, &C::NrInscEstab, &C::CnpjFont};

// One event type: its body fields, its path values and, for the two
// beneficiary events, the word that stands for an absent beneficiary.
struct TLinhaConsulta {
  T Tipo;
  std::span<const TCampoConsulta> Campos;
  // Path order: each member becomes one segment, so reordering an array changes the address.
  std::span<std::string C::* const> Url;
  const char* SemBeneficiario = nullptr;
};

// An empty field list means the body ends after nrInsc. Rows may share arrays, so editing
// cCampos2030 or cUrl2060 affects several event types.
const TLinhaConsulta cLinhas[] = {
    {T::teR1000, {}, cUrlInsc},
    {T::teR1050, {}, cUrlInsc},
    {T::teR1070, {}, cUrlInsc},
    {T::teR2098, cCampos2099, cUrlPeriodo},
    {T::teR2099, cCampos2099, cUrlPeriodo},
    {T::teR4099, {}, cUrlPeriodo},
    {T::teR2010, cCampos2010, cUrl2010},
    {T::teR2020, cCampos2020, cUrl2020},
    {T::teR2030, cCampos2030, cUrl2030},
    {T::teR2040, cCampos2030, cUrl2030},
    {T::teR2050, cCampos2030, cUrl2030},
    {T::teR3010, cCampos3010, cUrl2030},
    {T::teR2055, cCampos2055, cUrl2055},
    {T::teR2060, cCampos2060, cUrl2060},
    {T::teR4040, {}, cUrl2060},
    {T::teR4010, {}, cUrl2060, "semCpfBeneficiario"},
    {T::teR4020, {}, cUrl2060, "semCnpjBeneficiario"},
    {T::teR4080, {}, cUrl4080},
};

const TLinhaConsulta* Linha(T ATipo) {
  for (const TLinhaConsulta& l : cLinhas)
    if (l.Tipo == ATipo) return &l;
  return nullptr;
}

}  // namespace

std::string CodificarSegmento(std::string_view AValor) {
  static constexpr char cHex[] = "0123456789ABCDEF";
  std::string r;
  // The unsigned type matters: with a signed char, bytes above 127 would give a negative index
  // into cHex. Encoding goes byte by byte, so a slash (0x2F) becomes %2F and cannot split the
  // segment.
  for (unsigned char c : AValor) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += cHex[c >> 4];
      r += cHex[c & 15];
    }
  }
  return r;
}

void TReinfConsulta::Preparar() {
  // Safe to repeat: 12345678000195 is kept whole in NrInscAdq and cut to 12345678; a second run
  // sees 8 characters and leaves NrInscAdq alone. Any other length, even empty, counts as type 2
  // and stays uncut.
  if (NrInsc.size() == 8 || NrInsc.size() == 14) {
    if (NrInsc.size() == 14) NrInscAdq = NrInsc;
    NrInsc = NrInsc.substr(0, 8);
    TpInsc = "1";
  } else {
    TpInsc = "2";
  }
  TpInscEstab = NrInscEstab.size() == 14 ? "1" : "4";
  TpInscTomador = NrInscTomador.size() == 14 ? "1" : "4";
  TpInscProd = NrInscEstab.size() == 14 ? "1" : "2";
}

bool TReinfConsulta::GerarXML() {
  TGerador& G = fGerador;
  G.SetArquivoFormatoXML("");
  // The result is judged by the alert count, so alerts from an earlier call must go first.
  G.ListaDeAlertas().Clear();
  const std::string codigo = vknConversaoReinf::TipoEventoReinfToStr(TipoEvento);
  Preparar();
  G.SetPrefixo("");
  G.GerarGrupo("consultar " + AtributosNamespace);
  G.SetPrefixo("v1:");
  // Skips the two leading characters, so R-2010 gives 2010; the length test keeps substr from
  // throwing on a shorter code.
  G.GerarCampo(F::fcTexto, "", "tipoEvento", 4, 4, 1, codigo.size() > 2 ? codigo.substr(2, 4) : std::string());
  G.GerarCampo(F::fcInteiro, "", "tpInsc", 1, 1, 1, std::atoi(TpInsc.c_str()));
  // The CNPJ root or a whole CPF.
  G.GerarCampo(F::fcTexto, "", "nrInsc", 8, 14, 1, NrInsc);
  if (const TLinhaConsulta* l = Linha(TipoEvento))
    for (const TCampoConsulta& c : l->Campos) {
      // The null test has to come first, since reading through a null member pointer is undefined.
      if (c.Valor == nullptr)
        G.GerarCampo(c.Formato, "", c.Tag, c.Min, c.Max, 1, DtApur);
      else if (c.Formato == F::fcInteiro)
        G.GerarCampo(c.Formato, "", c.Tag, c.Min, c.Max, 1, std::atoi((this->*c.Valor).c_str()));
      else
        G.GerarCampo(c.Formato, "", c.Tag, c.Min, c.Max, 1, this->*c.Valor);
    }
  // The closing tag must match the opening one, which was written without the v1 prefix.
  G.SetPrefixo("");
  G.GerarGrupo("/consultar");
  return G.ListaDeAlertas().Count() == 0;
}

void TReinfConsulta::GerarURL(std::string& AURL) {
  std::string codigo = vknConversaoReinf::TipoEventoReinfToStr(TipoEvento);
  // The path wants the code without its hyphen, as in R2010.
  if (const size_t hifen = codigo.find('-'); hifen != std::string::npos) codigo.erase(hifen, 1);
  AURL += "/" + CodificarSegmento(codigo);
  Preparar();
  const TLinhaConsulta* l = Linha(TipoEvento);
  // A type without a row gets only its code in the path.
  if (l == nullptr) return;
  const bool semBeneficiario = l->SemBeneficiario != nullptr && NrInscBenef.empty();
  // The beneficiary's position depends on its presence: the substitute word goes right after the
  // code, as in /R4010/semCpfBeneficiario/1/12345678, whereas a real number is added as the last
  // segment.
  if (semBeneficiario) AURL += std::string("/") + l->SemBeneficiario;
  for (std::string C::*valor : l->Url) AURL += "/" + CodificarSegmento(this->*valor);
  if (l->SemBeneficiario != nullptr && !semBeneficiario) AURL += "/" + CodificarSegmento(NrInscBenef);
}

}  // namespace vero::documents::reinf::consulta
