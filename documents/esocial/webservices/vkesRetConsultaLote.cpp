#include "documents/esocial/webservices/vkesRetConsultaLote.h"

#include <array>
#include <string_view>

#include "documents/core/vknConversao.h"
#include "documents/esocial/webservices/vkesLeitorRetorno.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::retorno {

namespace {

using F = TFormatoCampo;

constexpr TDescricaoCampo<TRecepcao> kRecepcao[] = {
    Campo<TRecepcao>("tpAmb", F::fcTexto, Convertido<&TRecepcao::tpAmb, vknConversao::StrToTpAmb>()),
    Campo<TRecepcao>("dhRecepcao", F::fcDataHora, Data<&TRecepcao::dhRecepcao>()),
    Campo<TRecepcao>("versaoAppRecepcao", F::fcTexto, Membro<&TRecepcao::versaoAppRecepcao>()),
    Campo<TRecepcao>("protocoloEnvioLote", F::fcTexto, Membro<&TRecepcao::protocoloEnvioLote>()),
};

constexpr TDescricaoCampo<TProcessamento> kProcessamento[] = {
    Campo<TProcessamento>("cdResposta", F::fcInteiro, Membro<&TProcessamento::cdResposta>()),
    Campo<TProcessamento>("descResposta", F::fcTexto, Membro<&TProcessamento::descResposta>()),
    Campo<TProcessamento>("versaoAppProcessamento", F::fcTexto, Membro<&TProcessamento::versaoAppProcessamento>()),
    Campo<TProcessamento>("dhProcessamento", F::fcDataHora, Data<&TProcessamento::dhProcessamento>()),
};

constexpr TDescricaoCampo<TRecibo> kRecibo[] = {
    Campo<TRecibo>("nrRecibo", F::fcTexto, Membro<&TRecibo::nrRecibo>()),
    Campo<TRecibo>("hash", F::fcTexto, Membro<&TRecibo::hash>()),
};

constexpr TDescricaoCampo<TTrabalhadorConsulta> kTrabalhador[] = {
    Campo<TTrabalhadorConsulta>("cpfTrab", F::fcTexto, Membro<&TTrabalhadorConsulta::cpfTrab>()),
    Campo<TTrabalhadorConsulta>("nisTrab", F::fcTexto, Membro<&TTrabalhadorConsulta::nisTrab>()),
    Campo<TTrabalhadorConsulta>("nmTrab", F::fcTexto, Membro<&TTrabalhadorConsulta::nmTrab>()),
};

constexpr TDescricaoCampo<TInfoDeficienciaConsulta> kInfoDeficiencia[] = {
    Campo<TInfoDeficienciaConsulta>("infoCota", F::fcTexto, Membro<&TInfoDeficienciaConsulta::infoCota>()),
};

constexpr TDescricaoCampo<TVinculoConsulta> kVinculo[] = {
    Campo<TVinculoConsulta>("matricula", F::fcTexto, Membro<&TVinculoConsulta::matricula>()),
};

constexpr TDescricaoCampo<TInfoCeletistaConsulta> kInfoCeletista[] = {
    Campo<TInfoCeletistaConsulta>("dtAdm", F::fcData, Data<&TInfoCeletistaConsulta::dtAdm>()),
    Campo<TInfoCeletistaConsulta>("tpRegJor", F::fcTexto,
                                  Convertido<&TInfoCeletistaConsulta::tpRegJor, conv::StrToTpRegJor>()),
    Campo<TInfoCeletistaConsulta>("dtBase", F::fcInteiro, Membro<&TInfoCeletistaConsulta::dtBase>()),
    Campo<TInfoCeletistaConsulta>("cnpjSindCategProf", F::fcTexto,
                                  Membro<&TInfoCeletistaConsulta::cnpjSindCategProf>()),
};

constexpr TDescricaoCampo<TInfoEstatutarioConsulta> kInfoEstatutario[] = {
    Campo<TInfoEstatutarioConsulta>("dtPosse", F::fcData, Data<&TInfoEstatutarioConsulta::dtPosse>()),
    Campo<TInfoEstatutarioConsulta>("dtExercicio", F::fcData, Data<&TInfoEstatutarioConsulta::dtExercicio>()),
};

constexpr TDescricaoCampo<TinfoContratoConsulta> kInfoContrato[] = {
    Campo<TinfoContratoConsulta>("codCateg", F::fcTexto, Membro<&TinfoContratoConsulta::codCateg>()),
};

constexpr TDescricaoCampo<TCargo> kCargo[] = {
    Campo<TCargo>("codCargo", F::fcTexto, Membro<&TCargo::codCargo>()),
    Campo<TCargo>("nmCargo", F::fcTexto, Membro<&TCargo::nmCargo>()),
    Campo<TCargo>("codCBO", F::fcTexto, Membro<&TCargo::codCBO>()),
};

constexpr TDescricaoCampo<TFuncao> kFuncao[] = {
    Campo<TFuncao>("codFuncao", F::fcTexto, Membro<&TFuncao::codFuncao>()),
    Campo<TFuncao>("nmFuncao", F::fcTexto, Membro<&TFuncao::nmFuncao>()),
    Campo<TFuncao>("codCBO", F::fcTexto, Membro<&TFuncao::codCBO>()),
};

constexpr TDescricaoCampo<TRemuneracao> kRemuneracao[] = {
    Campo<TRemuneracao>("vrSalFx", F::fcDecimal2, Membro<&TRemuneracao::vrSalFx>()),
    Campo<TRemuneracao>("undSalFixo", F::fcTexto, Convertido<&TRemuneracao::undSalFixo, conv::StrToUndSalFixo>()),
    Campo<TRemuneracao>("dscSalVar", F::fcTexto, Membro<&TRemuneracao::dscSalVar>()),
};

constexpr TDescricaoCampo<TDuracao> kDuracao[] = {
    Campo<TDuracao>("tpContr", F::fcTexto, Convertido<&TDuracao::tpContr, conv::StrToTpContr>()),
    Campo<TDuracao>("dtTerm", F::fcData, Data<&TDuracao::dtTerm>()),
    Campo<TDuracao>("clauAssec", F::fcTexto, Convertido<&TDuracao::clauAssec, conv::StrToSimNao>()),
};

constexpr TDescricaoCampo<TLocalTrabGeralConsulta> kLocalTrabGeral[] = {
    Campo<TLocalTrabGeralConsulta>("tpInsc", F::fcTexto, Convertido<&TLocalTrabGeralConsulta::tpInsc, conv::StrToTpInsc>()),
    Campo<TLocalTrabGeralConsulta>("nrInsc", F::fcTexto, Membro<&TLocalTrabGeralConsulta::nrInsc>()),
    Campo<TLocalTrabGeralConsulta>("cnae", F::fcTexto, Membro<&TLocalTrabGeralConsulta::cnae>()),
};

constexpr TDescricaoCampo<THorContratualConsulta> kHorContratual[] = {
    Campo<THorContratualConsulta>("qtdHrsSem", F::fcInteiro, Membro<&THorContratualConsulta::qtdHrsSem>()),
    Campo<THorContratualConsulta>("tpJornada", F::fcTexto,
                                  Convertido<&THorContratualConsulta::tpJornada, conv::StrToTpJornada>()),
    Campo<THorContratualConsulta>("dscTpJorn", F::fcTexto, Membro<&THorContratualConsulta::dscTpJorn>()),
    Campo<THorContratualConsulta>("tmpParc", F::fcTexto, Convertido<&THorContratualConsulta::tmpParc, conv::StrToTmpParc>()),
};

constexpr TDescricaoCampo<THorarioConsultaCollectionItem> kHorario[] = {
    Campo<THorarioConsultaCollectionItem>("dia", F::fcTexto, Convertido<&THorarioConsultaCollectionItem::dia, conv::StrToDia>()),
    Campo<THorarioConsultaCollectionItem>("codHorContrat", F::fcTexto,
                                          Membro<&THorarioConsultaCollectionItem::codHorContrat>()),
    Campo<THorarioConsultaCollectionItem>("hrEntr", F::fcTexto, Membro<&THorarioConsultaCollectionItem::hrEntr>()),
    Campo<THorarioConsultaCollectionItem>("hrSaida", F::fcTexto, Membro<&THorarioConsultaCollectionItem::hrSaida>()),
    Campo<THorarioConsultaCollectionItem>("durJornada", F::fcInteiro,
                                          Membro<&THorarioConsultaCollectionItem::durJornada>()),
    Campo<THorarioConsultaCollectionItem>("perHorFlexivel", F::fcTexto,
                                          Membro<&THorarioConsultaCollectionItem::perHorFlexivel>()),
};

constexpr TDescricaoCampo<THorarioIntervaloCollectionItem> kHorarioIntervalo[] = {
    Campo<THorarioIntervaloCollectionItem>("durInterv", F::fcInteiro, Membro<&THorarioIntervaloCollectionItem::durInterv>()),
    Campo<THorarioIntervaloCollectionItem>("iniInterv", F::fcTexto, Membro<&THorarioIntervaloCollectionItem::iniInterv>()),
    Campo<THorarioIntervaloCollectionItem>("termInterv", F::fcTexto,
                                           Membro<&THorarioIntervaloCollectionItem::termInterv>()),
};


void LerContrato(TLeitor& L, int nivel, TContrato& c) {
  LerInscricao(L, nivel + 1, "ideEmpregador", c.ideEmpregador);
  LerGrupoLeitor(L, nivel + 1, "trabalhador", c.trabalhador, Tabela<TTrabalhadorConsulta>(kTrabalhador));
  LerGrupoLeitor(L, nivel + 1, "infoDeficiencia", c.infoDeficiencia, Tabela<TInfoDeficienciaConsulta>(kInfoDeficiencia));
  LerGrupoLeitor(L, nivel + 1, "vinculo", c.vinculo, Tabela<TVinculoConsulta>(kVinculo));
  LerGrupoLeitor(L, nivel + 1, "infoCeletista", c.infoCeletista, Tabela<TInfoCeletistaConsulta>(kInfoCeletista));
  LerGrupoLeitor(L, nivel + 1, "infoEstatutario", c.infoEstatutario, Tabela<TInfoEstatutarioConsulta>(kInfoEstatutario));
  if (LerGrupoLeitor(L, nivel + 1, "infoContrato", c.infoContrato, Tabela<TinfoContratoConsulta>(kInfoContrato))) {
    LerGrupoLeitor(L, nivel + 2, "cargo", c.infoContrato.cargo, Tabela<TCargo>(kCargo));
    LerGrupoLeitor(L, nivel + 2, "funcao", c.infoContrato.funcao, Tabela<TFuncao>(kFuncao));
  }
  LerGrupoLeitor(L, nivel + 1, "remuneracao", c.remuneracao, Tabela<TRemuneracao>(kRemuneracao));
  LerGrupoLeitor(L, nivel + 1, "duracao", c.duracao, Tabela<TDuracao>(kDuracao));
  LerGrupoLeitor(L, nivel + 1, "localTrabGeral", c.localTrabGeral, Tabela<TLocalTrabGeralConsulta>(kLocalTrabGeral));
  if (LerGrupoLeitor(L, nivel + 1, "horContratual", c.horContratual, Tabela<THorContratualConsulta>(kHorContratual))) {
    LerListaLeitor(L, nivel + 2, "horario", c.horContratual.horario, Tabela<THorarioConsultaCollectionItem>(kHorario),
                   [&](THorarioConsultaCollectionItem& h) {
                     LerListaLeitor(L, nivel + 3, "horarioIntervalo", h.horarioIntervalo,
                                    Tabela<THorarioIntervaloCollectionItem>(kHorarioIntervalo));
                   });
  }
}

}  // namespace

void LerRubricas(std::string texto, TRubricasNoReciboCollection& rubricas) {
  using Membro = std::string TRubricasNoReciboCollectionItem::*;
  static constexpr std::array<std::pair<std::string_view, Membro>, 10> kAtributos = {{
      {"nrR", &TRubricasNoReciboCollectionItem::nrR},
      {"idE", &TRubricasNoReciboCollectionItem::idE},
      {"prA", &TRubricasNoReciboCollectionItem::prA},
      {"idT", &TRubricasNoReciboCollectionItem::idT},
      {"cdR", &TRubricasNoReciboCollectionItem::cdR},
      {"ntR", &TRubricasNoReciboCollectionItem::ntR},
      {"tpR", &TRubricasNoReciboCollectionItem::tpR},
      {"inCP", &TRubricasNoReciboCollectionItem::inCP},
      {"inFGTS", &TRubricasNoReciboCollectionItem::inFGTS},
      {"inIR", &TRubricasNoReciboCollectionItem::inIR},
  }};
  rubricas.Clear();
  for (;;) {
    const auto s = texto.find("<rubrica");
    if (s == std::string::npos) break;
    // The first "/>" of the whole text, as the scan has always taken it.
    const auto e = texto.find("/>");
    if (e == std::string::npos || e <= s) break;
    const std::string elemento = texto.substr(s, e + 2 - s);
    auto* item = rubricas.New();
    for (const auto& [nome, membro] : kAtributos) {
      const std::string chave = std::string(nome) + "=\"";
      const auto p = elemento.find(chave);
      if (p == std::string::npos) continue;
      const auto inicio = p + chave.size();
      const auto fim = elemento.find('"', inicio);
      item->*membro = elemento.substr(inicio, (fim == std::string::npos ? elemento.size() : fim) - inicio);
    }
    texto.erase(s, e + 2 - s);
  }
}

void LerProcessamento(TLeitor& L, int nivel, TProcessamento& processamento) {
  if (LerGrupoLeitor(L, nivel, "processamento", processamento, Tabela<TProcessamento>(kProcessamento)))
    LerOcorrencias(L, nivel + 1, processamento.ocorrencias);
}

void LerRetornoEvento(TLeitor& L, int nivel, TInscricao& ideEmpregador, TRecepcao& recepcao,
                      TProcessamento& processamento, TRecibo& recibo) {
  LerInscricao(L, nivel + 1, "ideEmpregador", ideEmpregador);
  LerGrupoLeitor(L, nivel + 1, "recepcao", recepcao, Tabela<TRecepcao>(kRecepcao));
  LerProcessamento(L, nivel + 1, processamento);
  if (!LerGrupoLeitor(L, nivel + 1, "recibo", recibo, Tabela<TRecibo>(kRecibo))) return;
  const std::string rubricas = L.LerGrupo(nivel + 2, "rubricas");
  if (!rubricas.empty()) LerRubricas(rubricas, recibo.rubricas);
  if (!L.LerGrupo(nivel + 2, "contrato").empty()) LerContrato(L, nivel + 2, recibo.contrato);
}

bool TRetConsultaLote::LerXml() {
  if (!LerCabecalho("retornoProcessamentoLoteEventos", true)) return false;
  TLeitor& L = leitor_;
  if (!L.LerGrupo(2, "dadosProcessamentoLote").empty())
    dadosProcLote.versaoAplicativoProcessamentoLote =
        L.LerCampo(TFormatoCampo::fcTexto, "versaoAplicativoProcessamentoLote").AsString();

  if (L.LerGrupo(2, "retornoEventos").empty()) return true;
  for (int n = 1; !L.LerGrupo(3, "evento", "", n).empty(); ++n) {
    TRetEventosCollectionItem& evento = *RetEventos.New();
    evento.Id = AtributoDaAbertura(L, "Id");
    const std::string dupl = AtributoDaAbertura(L, "evtDupl");
    if (!dupl.empty()) evento.evtDupl = vero::rtl::StrToBool(dupl);

    if (!L.LerGrupo(4, "eSocial").empty() && !L.LerGrupo(5, "retornoEvento").empty())
      LerRetornoEvento(L, 5, evento.IdeEmpregador, evento.Recepcao, evento.Processamento, evento.Recibo);

    for (int m = 1; !L.LerGrupo(4, "tot", "", m).empty(); ++m) {
      TtotCollectionItem& tot = *evento.tot.New();
      tot.tipo = AtributoDaAbertura(L, "tipo");
      tot.XML = ConteudoDoGrupo(L.Grupo(), "</tot>");
      tot.Evento = CriarTotalizador(tot.tipo);
      // The result is not looked at: a failed read keeps its partial model.
      if (tot.Evento) tot.Evento->SetXml(tot.XML);
    }
  }
  return true;
}

}  // namespace vero::documents::esocial::retorno
