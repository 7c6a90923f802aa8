// The occurrence and reason lookups of every bank, read from the tables the
// bank's constructor hands over.

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

namespace {
bool Layout240(TVozuBancoClass& banco) { return banco.VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240; }
}  // namespace

// The return lookups below choose their table here; a layout other than c240 counts as 400.
TTabelaOcorrenciasCNAB TVozuBancoClass::OcorrenciasRetornoDoLayout() const {
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? fTabelasOcorrencia->Retorno240
                                                                 : fTabelasOcorrencia->Retorno400;
}

std::string TVozuBancoClass::CodigoOcorrenciaRemessa(TVozuTipoOcorrencia tipo) {
  const TOcorrenciasBanco& t = *fTabelasOcorrencia;
  const bool c240 = Layout240(*this);
  // A filled CodigosRemessa settles the answer by itself, so the Remessa240 and Remessa400 rows
  // are then not consulted.
  if (!t.CodigosRemessa.empty()) return CodigoRemessaDoTipo(t.CodigosRemessa, tipo, c240, t.CodigoRemessaPadrao);
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(c240 ? t.Remessa240 : t.Remessa400, tipo);
  // A row's number goes out in two digits, 1 as "01"; a kind without a row gets the bank's default
  // text as it stands.
  return o != nullptr ? ZerosEsquerda(o->Codigo, 2) : std::string(t.CodigoRemessaPadrao);
}

TVozuTipoOcorrencia TVozuBancoClass::TipoOcorrenciaRemessaDoCodigo(int codigo) {
  // One table serves both layouts here, and an unknown code reads as a plain registration.
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(fTabelasOcorrencia->RemessaDoCodigo, codigo);
  return o != nullptr ? o->Tipo : TVozuTipoOcorrencia::toRemessaRegistrar;
}

TVozuTipoOcorrencia TVozuBancoClass::TipoOcorrenciaDoCodigo(int codigo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(OcorrenciasRetornoDoLayout(), fTabelasOcorrencia->RetornoComum, codigo);
  return o != nullptr ? o->Tipo : fTabelasOcorrencia->RetornoDesconhecido;
}

// The inverse of TipoOcorrenciaDoCodigo over the same tables. A kind without a row yields
// CodigoDesconhecido, and DescricaoTipoOcorrencia allows for that being empty.
std::string TVozuBancoClass::CodigoDoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(OcorrenciasRetornoDoLayout(), fTabelasOcorrencia->RetornoComum, tipo);
  return o != nullptr ? ZerosEsquerda(o->Codigo, 2) : std::string(fTabelasOcorrencia->CodigoDesconhecido);
}

// The text of the row read for the kind's code; none for a kind without a code.
std::string TVozuBancoClass::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const std::string texto = CodigoDoTipoOcorrencia(tipo);
  if (texto.empty()) return {};
  // Going through the code means that two kinds sharing one get the same text, that of the row
  // found for the number.
  const int codigo = static_cast<int>(NumeroOuZero(texto));
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(OcorrenciasRetornoDoLayout(), fTabelasOcorrencia->RetornoComum, codigo);
  return std::string(o != nullptr ? o->Texto : std::string_view());
}

std::string TVozuBancoClass::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) {
  const TOcorrenciasBanco& t = *fTabelasOcorrencia;
  // The kind is replaced by the one whose reason list it borrows. The loop runs on after a match,
  // so rows sending A to B and then B to C take A to C.
  for (const TMotivosDeCNAB& m : t.MotivosCompartilhados)
    if (m.Tipo == tipo) tipo = m.Lista;
  const TMotivoCNAB* m = MotivoDoCodigo(Layout240(*this) ? t.Motivos240 : t.Motivos400, tipo, motivo);
  if (m != nullptr) return std::string(m->Texto);
  return t.OutrosMotivos ? motivo + " - Outros Motivos" : std::string();
}

std::string TVozuBancoClass::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  // Reasons are keyed by text, so 7 is looked up as "07"; a code with letters needs the text form.
  return DescricaoMotivoRejeicaoTexto(tipo, ZerosEsquerda(motivo, 2));
}

// Does not return: it throws with the bank, the code and oQue, in that order.
void FalhaDiferenca(std::string_view banco, std::string_view oQue, const std::string& chave) {
  throw EVidoZizave(std::string(banco) + ": código " + chave + " " + std::string(oQue));
}

std::string TVozuBancoClass::DescricaoTipoAlteracao(uint8_t) { return {}; }
std::string TVozuBancoClass::CodigoTipoAlteracao(uint8_t) { return {}; }

}  // namespace vero::boleto
