#include "monitor/ecf/MetodoECF.h"

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::monitor::ecf {

using vero::rtl::Trim;

std::string TMetodoECF::Aparado(int i) const { return Trim(Texto(i)); }

int32_t TMetodoECF::Inteiro(int i) const { return vero::rtl::StrToInt(Texto(i)); }

int32_t TMetodoECF::InteiroDef(int i, int32_t Padrao) const { return vero::rtl::StrToIntDef(Aparado(i), Padrao); }

double TMetodoECF::Numero(int i) const { return vero::foundation::TextoParaFloat(Aparado(i)); }

double TMetodoECF::NumeroDef0(int i) const { return vero::foundation::TextoParaFloatDef(Aparado(i), 0); }

bool TMetodoECF::Booleano(int i) const { return vero::rtl::StrToBool(Texto(i)); }

bool TMetodoECF::BooleanoDef(int i, bool Padrao) const { return vero::rtl::StrToBoolDef(Aparado(i), Padrao); }

vero::rtl::TDateTime TMetodoECF::DataHora(int i) const { return vero::foundation::TextoParaDataHora(Aparado(i)); }

char TMetodoECF::Letra(int i, char Padrao) const {
  const std::string t = Texto(i);
  return t.empty() ? Padrao : t[0];
}

std::string TMetodoECF::ParamNomeArquivo(int i) const {
  std::string nome = Texto(i);
  if (nome.empty()) nome = Cmd().Metodo() + ".txt";
  nome = Trim(nome);
  // A bare name: no folder of either kind in it.
  if (nome.find('\\') == std::string::npos && nome.find('/') == std::string::npos)
    nome = vero::foundation::ApplicationPath() + nome;
  return nome;
}

bool TMetodoECF::RangeEhData() const {
  return Texto(0).find(vero::rtl::DefaultFormatSettings().DateSeparator) != std::string::npos;
}

std::string TMetodoECF::LinhaImpressa(int i) const {
  std::string t = Texto(i);
  for (char& c : t)
    if (c == '|') c = '\n';
  return t;
}

void TMetodoECF::ResponderBool(bool b) const { Responder(vero::rtl::BoolToStr(b, true)); }

void TMetodoECF::ResponderInt(int64_t v) const { Responder(vero::rtl::IntToStr(v)); }

void TMetodoECF::ResponderValor(double v) const { Responder(vero::rtl::FloatToStr(v)); }

void TMetodoECF::ResponderDataHora(vero::rtl::TDateTime d) const {
  Responder(vero::rtl::FormatDateTime("dd/mm/yy hh:nn:ss", d));
}

void TMetodoECF::ResponderData(vero::rtl::TDateTime d) const { Responder(vero::rtl::FormatDateTime("dd/mm/yy", d)); }

void TMetodoECF::ResponderLinhas(const vero::rtl::TStringList& Linhas) const {
  std::string r;
  for (int i = 0; i < Linhas.Count(); ++i) r += Linhas[i] + "\r\n";
  Responder(r);
}

}  // namespace vero::monitor::ecf
