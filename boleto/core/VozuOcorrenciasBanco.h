#pragma once
// A bank's occurrence and reason tables: each bank layout hands its own to
// the base class, whose lookups (remittance codes, return occurrences,
// reason texts) read them. The texts sit in one file per bank under
// boleto/banks/tabelas.

#include <span>
#include <string_view>

#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

// A kind of occurrence that reads the reasons filed under another kind.
struct TMotivosDeCNAB {
  TVozuTipoOcorrencia Tipo;
  TVozuTipoOcorrencia Lista;
};

struct TOcorrenciasBanco {
  // The code a remittance writes for a kind, per layout; kinds not listed
  // write CodigoRemessaPadrao.
  std::span<const TCodigoRemessaCNAB> CodigosRemessa{};
  // The same filed as occurrences, one table per layout, for a bank that
  // keeps its remittance codes that way (read when CodigosRemessa is empty).
  TTabelaOcorrenciasCNAB Remessa240{};
  TTabelaOcorrenciasCNAB Remessa400{};
  std::string_view CodigoRemessaPadrao = "01";
  // Remittance codes read back; a code not listed registers.
  TTabelaOcorrenciasCNAB RemessaDoCodigo{};

  // Return occurrences of each layout, then the rows both layouts share.
  TTabelaOcorrenciasCNAB Retorno240{};
  TTabelaOcorrenciasCNAB Retorno400{};
  TTabelaOcorrenciasCNAB RetornoComum{};
  // The kind of a return code not listed, and the code of a kind not listed.
  TVozuTipoOcorrencia RetornoDesconhecido = TVozuTipoOcorrencia::toRetornoOutrasOcorrencias;
  std::string_view CodigoDesconhecido{};

  // Reasons by kind, per layout; a kind listed in MotivosCompartilhados
  // reads another kind's reasons (the last row for it wins).
  TTabelaMotivosCNAB Motivos240{};
  TTabelaMotivosCNAB Motivos400{};
  std::span<const TMotivosDeCNAB> MotivosCompartilhados{};
  // A reason code without a text reads "<code> - Outros Motivos" (the code
  // as given, numeric codes in two digits) instead of nothing.
  bool OutrosMotivos = false;
};

// The tables of the base class: none, so every code registers and every text is empty.
inline constexpr TOcorrenciasBanco kOcorrenciasSemBanco{.RetornoDesconhecido = TVozuTipoOcorrencia::toRemessaRegistrar};

}  // namespace vero::boleto
