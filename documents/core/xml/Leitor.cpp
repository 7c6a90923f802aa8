#include "documents/core/xml/Leitor.h"

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {

namespace {

using F = TFormatoCampo;
using vero::rtl::Copy;
using vero::rtl::Pos;
using vero::rtl::TDateTime;
using vero::rtl::Trim;
using vero::rtl::UpperCase;

int Parte(const std::string& c, int inicio, int tamanho) { return vero::rtl::StrToInt(Copy(c, inicio, tamanho)); }

// Seconds that are not a number read as 0.
TDateTime Hora(const std::string& c, int pHora, int pMinuto, int pSegundo) {
  return vero::rtl::EncodeTime(Parte(c, pHora, 2), Parte(c, pMinuto, 2),
                               vero::rtl::StrToIntDef(Copy(c, pSegundo, 2), 0), 0);
}

TDateTime Data(const std::string& c, int pAno, int pMes, int pDia) {
  return vero::rtl::EncodeDate(Parte(c, pAno, 4), Parte(c, pMes, 2), Parte(c, pDia, 2));
}

}  // namespace

TLeitorLerCampoHook& LeitorLerCampoHook() {
  static TLeitorLerCampoHook hook;
  return hook;
}

bool TLeitor::CarregarArquivo(const std::string& CaminhoArquivo) {
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(CaminhoArquivo);
  arquivo_ = linhas.Text();
  return true;
}

std::string TLeitor::LerGrupo(int nivel, std::string_view Tag, std::string_view TagFim, int item) {
  if (nivel < 1 || nivel >= cNiveis)
    throw vero::rtl::EListError(vero::rtl::Format("List index out of bounds (%d)", {nivel}));
  const std::string tag = Trim(Tag);
  const std::string fim = Trim(TagFim).empty() ? tag : Trim(TagFim);
  const std::string fecha = "</" + fim + ">";
  const std::string fecha2 = "</" + fim + ":";
  grupo_.clear();
  grupoMaiusculo_.reset();

  // Level 0 is the whole text. The level above is looked at in place: a
  // copy of it per call, and an erase per skipped item, made reading the
  // items of a long text quadratic.
  std::string_view base =
      nivel == 1 ? std::string_view(arquivo_) : std::string_view(niveis_[static_cast<size_t>(nivel - 1)]);
  for (int i = 1; i < item; ++i) {
    const auto p = base.find(fecha);
    if (p == std::string_view::npos) return "";  // fewer items than asked
    base.remove_prefix(p + fecha.size());
  }

  auto p = base.find(fecha);
  size_t tamanho = fecha.size();
  if (p == std::string_view::npos) {
    p = base.find(fecha2);
    tamanho = fecha2.size();
  }
  if (p == std::string_view::npos) return "";
  base = base.substr(0, p + tamanho);

  auto q = base.find("<" + tag + ">");
  if (q == std::string_view::npos) q = base.find("<" + tag + " ");
  if (q == std::string_view::npos) q = base.find("<" + tag + ":");
  if (q == std::string_view::npos) return "";
  grupo_ = Trim(base.substr(q));
  niveis_[static_cast<size_t>(nivel)] = grupo_;
  return grupo_;
}

const std::string& TLeitor::GrupoMaiusculo() {
  if (!grupoMaiusculo_) grupoMaiusculo_ = UpperCase(grupo_);
  return *grupoMaiusculo_;
}

TVariant TLeitor::LerCampo(TFormatoCampo Tipo, std::string_view TAG, std::string_view TAGparada) {
  const std::string tag = UpperCase(Trim(TAG));
  const std::string& grupo = GrupoMaiusculo();
  const std::string abre = "<" + tag + ">";
  const int inicio = Pos(abre, grupo);
  const int fecha = Pos("</" + tag + ">", grupo);
  int fim = fecha;
  const std::string parada = UpperCase(Trim(TAGparada));
  if (!parada.empty()) {
    const int p = Pos("<" + parada + ">", grupo);
    fim = p == 0 ? inicio : p;
  }

  std::string c;
  if (fim >= inicio) {
    int conteudo;
    if (inicio == 0) {
      // The tag carries attributes: the content follows the last ">" before the end.
      int ultimo = 0;
      for (int k = 1; k < fim; ++k)
        if (grupo_[static_cast<size_t>(k - 1)] == '>') ultimo = k;
      conteudo = ultimo + 1;
    } else {
      conteudo = inicio + static_cast<int>(abre.size());
    }
    if (fecha > conteudo) c = Trim(Copy(grupo_, conteudo, fecha - conteudo));
  }

  if (const auto& hook = LeitorLerCampoHook()) {
    TVariant r;
    bool tratado = false;
    hook(Tipo, tag, c, r, tratado);
    if (tratado) return r;
  }

  if (FormatoDecimal(Tipo)) {
    if (c.empty()) return TVariant(0.0);
    return TVariant(floatIsIntString_ ? vero::foundation::TextoInteiroParaFloat(c, DecimaisDoFormato(Tipo))
                                      : vero::foundation::TextoParaFloatDef(c, 0));
  }
  switch (Tipo) {
    case F::fcTexto: return TVariant(vero::foundation::DecodeHTMLEntities(c));
    case F::fcEspecial: return TVariant(c);
    case F::fcInteiro:
      return TVariant(c.empty() ? 0 : vero::rtl::StrToIntDef(Trim(vero::foundation::OnlyNumber(c)), 0));
    case F::fcInteiro64:
      return TVariant(c.empty() ? int64_t{0}
                                : vero::rtl::StrToInt64Def(Trim(vero::foundation::OnlyNumber(c)), 0));
    case F::fcData:
    case F::fcDataHora:
    case F::fcHora:
    case F::fcDataCompacta:
    case F::fcHoraCompacta:
    case F::fcDataBr:
    case F::fcDataHoraCompacta:
    case F::fcDataBrCompacta:
      if (c.empty()) return TVariant::DataHora(0);
      break;
    default: throw vero::rtl::Exception("Tag <" + tag + "> com conteúdo inválido. " + c);
  }

  switch (Tipo) {
    case F::fcData: return TVariant::DataHora(Data(c, 1, 6, 9));
    case F::fcDataHora:
      if (c.find('/') == std::string::npos) return TVariant::DataHora(Data(c, 1, 6, 9) + Hora(c, 12, 15, 18));
      if (Copy(c, 11, 1) == "T" || Copy(c, 11, 1) == " ")
        return TVariant::DataHora(Data(c, 7, 4, 1) + Hora(c, 12, 15, 18));
      return TVariant::DataHora(Data(c, 7, 4, 1) + Hora(c, 11, 14, 17));
    case F::fcHora: return TVariant::DataHora(Hora(c, 1, 4, 7));
    case F::fcDataCompacta: return TVariant::DataHora(Data(c, 1, 5, 7));
    case F::fcHoraCompacta: return TVariant::DataHora(Hora(c, 1, 3, 5));
    case F::fcDataBr: return TVariant::DataHora(Data(c, 7, 4, 1));
    case F::fcDataHoraCompacta: return TVariant::DataHora(Data(c, 1, 5, 7) + Hora(c, 9, 11, 13));
    case F::fcDataBrCompacta: return TVariant::DataHora(Data(c, 5, 3, 1));
    default: return TVariant(c);
  }
}

TVariant TLeitor::LerAtributo(std::string_view NomeAtributo, std::string_view Tag) {
  const std::string nome = Trim(NomeAtributo);
  if (nome.empty()) return TVariant(std::string());
  const std::string tag = Trim(Tag);
  const int posTag = tag.empty() ? 0 : Pos(tag, grupo_);

  std::string chave = !nome.empty() && nome.back() == '=' ? nome : nome + "=";
  int p = Pos(chave, grupo_);
  if (p == 0) {
    chave = nome + " ";
    p = Pos(chave, grupo_);
  }
  if (posTag > 0 && p > 0 && p < posTag) p = Pos(chave, grupo_, posTag);
  if (p == 0) return TVariant(std::string());

  const std::string resto = Trim(std::string_view(grupo_).substr(static_cast<size_t>(p - 1) + chave.size()));
  const auto duplas = resto.find('"');
  const auto simples = resto.find('\'');
  const char aspas = simples != std::string::npos && (duplas == std::string::npos || simples < duplas) ? '\'' : '"';
  const auto a1 = resto.find(aspas);
  if (a1 == std::string::npos) return TVariant(std::string());
  const auto a2 = resto.find(aspas, a1 + 1);
  if (a2 == std::string::npos) return TVariant(std::string());
  const std::string valor = resto.substr(a1 + 1, a2 - a1 - 1);
  return TVariant(valor.empty() ? valor : vero::foundation::ReverterFiltroTextoXML(valor));
}

std::string TLeitor::LerCNPJCPF() {
  std::string r = LerCampo(TFormatoCampo::fcTexto, "CNPJ").AsString();
  if (Trim(r).empty()) r = LerCampo(TFormatoCampo::fcTexto, "CPF").AsString();
  return r;
}

}  // namespace vero::documents
