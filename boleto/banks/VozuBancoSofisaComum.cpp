/*
 * Shared code for the Sofisa layouts, covering the common header, the values each detail repeats,
 * the writing of a detail with its message record, and the reading of a return. A layout computes
 * its protest days and passes them to ValoresDetalheSofisa, adds its own values to the result, and
 * gives the whole to AcrescentarDetalheSofisa, which appends to the remittance. Record numbers
 * come from the size of that remittance vector, so records must be added in file order. On the way
 * back LerRetornoSofisa400 fills the boleto's title list, taking what differs between layouts from
 * a TRetornoSofisa.
 */
#include "boleto/banks/VozuBancoSofisaComum.h"

#include <cmath>

#include "boleto/banks/VozuBancoRegistros400.h"
#include "boleto/banks/tabelas/VozuBancoSofisaOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using R = TRegistroPadraoCNAB;

namespace {
// The transmission code takes positions 27 to 46 in place of the assignor code. Bank number and
// name are constants here, so the header names 637 even when the bank object carries another
// number.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"CodigoTransmissao", 27, 20, F::Texto}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "637"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BANCO SOFISA SA"}),
};
// The table is merged with the standard header once, on the first call, and reused afterwards.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Sofisa", R::Header400, kDifHeader400};
  return t;
}

// The invoice key right behind the detail.
constexpr TCampoCNAB kChaveNFe[] = {{"ChaveNFe", 401, 44, F::Texto}};

// Called first by the three occurrence methods, so under c240 they throw before the CNAB 400
// tables are consulted.
void RecusarC240(const TVidoZizave* boleto, const char* mensagem) {
  if (boleto->LayoutRemessa == TVozuLayoutRemessa::c240) throw vero::rtl::Exception(mensagem);
}

// Anything that is neither a person nor a company goes out as "99".
std::string CodigoPessoa(TVozuPessoa p) {
  return p == TVozuPessoa::pFisica ? "01" : p == TVozuPessoa::pJuridica ? "02" : "99";
}
}  // namespace

TVozuTipoOcorrencia TVozuBancoSofisaComum::TipoOcorrenciaDoCodigo(int codigo) {
  RecusarC240(VidoZizave(), "Código de ocorrência não implementado para c240!");
  return TVozuBancoClass::TipoOcorrenciaDoCodigo(codigo);
}

// An empty answer from the base becomes an exception, so a caller that gets a value back has a
// code it can write.
std::string TVozuBancoSofisaComum::CodigoDoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  RecusarC240(VidoZizave(), "c240 não implementado!");
  const std::string codigo = TVozuBancoClass::CodigoDoTipoOcorrencia(tipo);
  if (codigo.empty()) throw vero::rtl::Exception("Código de tipo de ocorrência identerminado!");
  return codigo;
}

std::string TVozuBancoSofisaComum::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  RecusarC240(VidoZizave(), "c240 não implementado!");
  return TVozuBancoClass::DescricaoTipoOcorrencia(tipo);
}

// The remittance number is ignored: nothing in this header depends on it.
void TVozuBancoSofisaComum::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  MontarHeaderSofisa400(*this, remessa);
}

std::string TVozuBancoSofisaComum::MontarHeaderRemessa240(int) {
  throw vero::rtl::Exception("Não permitido para o layout deste banco.");
}

void MontarHeaderSofisa400(TVozuBancoClass& banco, std::vector<std::string>& remessa) {
  const TVozuCedente* c = banco.Cedente();
  remessa.push_back(banco.MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                               {
                                                                   {"CodigoTransmissao", c->CodigoTransmissao},
                                                                   {"NomeCedente", c->Nome},
                                                                   {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                               })));
}

// A date of zero counts as not set. A due date of 10 March and a date of 15 March give "05"; the
// due date itself or an earlier day gives "00".
std::string DiasAposVencimentoSofisa(TVozuTitulo* titulo, vero::rtl::TDateTime data) {
  if (data > 0 && data > titulo->Vencimento()) return IntToStrZero(DistanciaDias(titulo->Vencimento(), data), 2);
  return "00";
}

// The title's instructions are read here as they stand, so a layout that changes them, as for
// protest, must do so before this call. The list is returned by value and the layouts append their
// own fields to it.
TValoresCNAB ValoresDetalheSofisa(TVozuBancoClass& banco, TVozuTitulo* titulo, const std::string& diasProtesto,
                                  int64_t sequencia) {
  const TVozuCedente* c = banco.Cedente();
  const TVozuSacado* s = titulo->Sacado();
  // The fine goes out as a whole number, scaled by 100 when it is an amount and by 10000 when it
  // is a percentage: 2.50 gives 250 and 2% gives 20000. llrint rounds to the nearest instead of
  // cutting, which matters because 1.15 * 100 falls just under 115 in binary floating point.
  const double multa = titulo->PercentualMulta * (titulo->MultaValorFixo ? 100 : 10000);
  return {
      {"TipoInscricao", c->TipoInscricao() == TVozuPessoaCedente::pJuridica ? "02" : "01"},
      {"CNPJCPFCedente", vero::rtl::Trim(OnlyCPFCNPJAlphaNum(c->CNPJCPF()))},
      {"CodigoTransmissao", vero::rtl::Trim(c->CodigoTransmissao)},
      {"SeuNumero", titulo->SeuNumero},
      {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "0"},
      {"Multa", static_cast<int64_t>(std::llrint(multa))},
      {"DiasMulta", DiasAposVencimentoSofisa(titulo, titulo->DataMulta)},
      {"Ocorrencia", CodigoRemessaDoTipo(kCodigosDetalheSofisa, titulo->OcorrenciaOriginal()->Tipo, false, "01")},
      {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
      {"ValorDocumento", titulo->ValorDocumento()},
      {"Aceite", "N"},
      {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
      {"Instrucao1", vero::rtl::Trim(titulo->Instrucao1)},
      {"Instrucao2", vero::rtl::Trim(titulo->Instrucao2)},
      {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
      {"ValorDesconto", titulo->ValorDesconto},
      {"ValorIOF", titulo->ValorIOF},
      {"ValorAbatimento", titulo->ValorAbatimento},
      {"TipoSacado", CodigoPessoa(s->Pessoa)},
      {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
      {"NomeSacado", s->NomeSacado},
      {"BairroSacado", s->Bairro},
      {"CEPSacado", OnlyNumber(s->CEP)},
      {"CidadeSacado", s->Cidade},
      {"UFSacado", s->UF},
      {"DiasProtesto", diasProtesto},
      {"Sequencia", sequencia},
  };
}

// An empty invoice key selects the plain 400-position record; any other text, zeros included,
// selects the long one.
void AcrescentarDetalheSofisa(TVozuBancoClass& banco, TVozuTitulo* titulo, TLayoutCNAB detalhe,
                              const TValoresCNAB& valores, const std::string& chaveNFe,
                              std::vector<std::string>& remessa) {
  std::string registro;
  if (chaveNFe.empty()) {
    registro = MontarRegistroCNAB(detalhe, 400, valores);
  } else {
    // The caller's list is const, so the key is added to a copy. Its field starts at 401 and is 44
    // wide, which makes the record end at 444.
    TValoresCNAB comChave = valores;
    comChave.emplace_back("ChaveNFe", chaveNFe);
    registro = MontarRegistroCNAB({detalhe, TLayoutCNAB(kChaveNFe)}, 444, comChave);
  }
  std::string mensagem;
  const std::vector<std::string>& m = titulo->Mensagem;
  // The detail has not been added yet, hence the 2: with only the header in the remittance the
  // detail is record 2 and its message record 3.
  if (!m.empty())
    mensagem = MontarMensagemCincoLinhas400(m, static_cast<int64_t>(remessa.size()) + 2);
  // Both records are built before either is added, so a failing title adds neither.
  remessa.push_back(banco.MaiusculasRemessa(registro));
  if (!mensagem.empty()) remessa.push_back(banco.MaiusculasRemessa(mensagem));
}

// Expects the caller to have checked the bank in the header. Header fields come from the first
// line and the assignor's registration and branch from the second, before the titles are read in a
// loop.
void LerRetornoSofisa400(TVozuBancoClass& banco, const std::vector<std::string>& retorno, const TRetornoSofisa& r) {
  TVidoZizave* boleto = banco.VidoZizave();
  TVozuCedente* c = banco.Cedente();
  const TLayoutCNAB h = PadraoCNAB(R::HeaderRetorno400), d = r.Detalhe;
  const std::string& l0 = retorno.at(0);
  // A file with nothing after the header still gets this far, with an empty line standing in for
  // the first detail.
  const std::string l1 = LinhaOuVazia(retorno, 1);

  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string agencia = vero::rtl::Trim(LerCampoCNAB(d, "AgenciaCobradora", l1));
  const bool fisica = LerNumeroCNAB(d, "TipoInscricao", l1) == r.CodigoPessoaFisica;
  // A CPF has 11 digits, so for a person just positions 7 to 17 are taken, leaving out the filler
  // on the left of the wider field.
  const std::string cnpjcpf = fisica ? CampoLinha(l1, 7, 17) : LerCampoCNAB(d, "CNPJCPF", l1);
  const vero::rtl::TDateTime data = LerDataCNAB(h, "DataGravacao", l0);
  boleto->DataCreditoLanc = data;
  // Runs before the assignor is overwritten and the title list cleared, so the file is compared
  // with what the caller had set up. The account is passed empty because none is read from this
  // layout.
  banco.ConfereCedenteRetorno(agencia, "", cnpjcpf, false);
  // Without the switch the file's assignor is only checked: the one set up
  // by the caller stays as it is.
  if (boleto->LeCedenteRetorno) {
    // The kind first: the number is checked as a CPF or a CNPJ by it.
    c->SetTipoInscricao(fisica ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->SetAgencia(agencia);
    c->AgenciaDigito = LerCampoCNAB(d, "AgenciaDigito", l1);
    c->SetConta("");
    c->ContaDigito.clear();
  }
  // When the layout does not read it, the boleto keeps the file number it already had.
  if (r.LeNumeroArquivo) boleto->NumeroArquivo = static_cast<int32_t>(LerNumeroCNAB(h, "NumeroArquivo", l0));
  boleto->DataArquivo = data;
  // Titles of an earlier reading are dropped here, so the list ends up holding this file's titles
  // alone.
  boleto->ListadeBoletos()->Clear();

  // The fields are looked up by name once, before the loop, and not again for each line.
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(d, "SeuNumero");
  const TCampoCNAB& cCorrespondente = CampoExistenteCNAB(d, "NossoNumeroCorrespondente");
  const TCampoCNAB& cCarteira = CampoExistenteCNAB(d, "Carteira");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  const TCampoCNAB& cDataOcorrencia = CampoExistenteCNAB(d, "DataOcorrencia");
  const TCampoCNAB& cNumeroDocumento = CampoExistenteCNAB(d, "NumeroDocumento");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(d, "Vencimento");
  const TCampoCNAB& cValorDocumento = CampoExistenteCNAB(d, "ValorDocumento");
  const TCampoCNAB& cEspecie = CampoExistenteCNAB(d, "Especie");
  const TCampoCNAB& cDespesa = CampoExistenteCNAB(d, "ValorDespesaCobranca");
  const TCampoCNAB& cMora = CampoExistenteCNAB(d, "ValorMoraJuros");
  const TCampoCNAB& cIOF = CampoExistenteCNAB(d, "ValorIOF");
  const TCampoCNAB& cAbatimento = CampoExistenteCNAB(d, "ValorAbatimento");
  const TCampoCNAB& cDesconto = CampoExistenteCNAB(d, "ValorDesconto");
  const TCampoCNAB& cRecebido = CampoExistenteCNAB(d, "ValorRecebido");
  const TCampoCNAB& cCredito = CampoExistenteCNAB(d, "DataCredito");
  // A kind code missing from this list leaves EspecieDoc as the new title had it.
  static constexpr std::pair<int, std::string_view> kEspecies[] = {
      {1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "OU"},
  };
  // The first and last lines, header and trailer, are skipped. Writing the bound as i + 1 avoids
  // subtracting from an unsigned size, which would wrap around at zero.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    // Only records of type 1 are titles; other records between header and trailer are passed over.
    if (CampoLinha(l, 1, 1) != "1") continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    const std::string seuNumero = LerCampoCNAB(cSeuNumero, l);
    t->SeuNumero = r.SeuNumeroAparado ? vero::rtl::Trim(seuNumero) : seuNumero;
    t->SetNossoNumero(r.NossoNumero(l));
    t->NossoNumeroCorrespondente = LerCampoCNAB(cCorrespondente, l);
    t->SetCarteira(LerCampoCNAB(cCarteira, l));
    const int64_t codigo = LerNumeroCNAB(cOcorrencia, l);
    // Goes through the bank's own override, so each layout maps the code by its own table. The
    // resulting kind is also needed below to find the reason texts.
    const TVozuTipoOcorrencia tipo = banco.TipoOcorrenciaDoCodigo(static_cast<int>(codigo));
    t->OcorrenciaOriginal()->Tipo = tipo;
    t->DataOcorrencia = LerDataCNAB(cDataOcorrencia, l);
    t->NumeroDocumento = LerCampoCNAB(cNumeroDocumento, l);
    // Reasons come as pairs of characters and the first "00" ends them: "030700" gives 03 and 07.
    // Code and text are pushed together, so the two lists keep matching positions. A leftover
    // single character is ignored.
    if (codigo > 0) {
      const std::string motivos = LerCampoCNAB(cMotivos, l);
      for (size_t g = 0; g + 2 <= motivos.size(); g += 2) {
        const std::string motivo = motivos.substr(g, 2);
        if (motivo == "00") break;
        t->MotivoRejeicaoComando.push_back(motivo);
        t->DescricaoMotivoRejeicaoComando.push_back(r.Motivo(tipo, motivo));
      }
    }
    t->SetVencimento(LerDataCNAB(cVencimento, l));
    t->SetValorDocumento(LerValorCNAB(cValorDocumento, l));
    const int64_t especie = LerNumeroCNAB(cEspecie, l);
    for (const auto& [numero, sigla] : kEspecies)
      if (numero == especie) t->EspecieDoc = sigla;
    t->ValorDespesaCobranca = LerValorCNAB(cDespesa, l);
    t->ValorMoraJuros = LerValorCNAB(cMora, l).ToDouble();
    t->ValorIOF = LerValorCNAB(cIOF, l);
    t->ValorAbatimento = LerValorCNAB(cAbatimento, l);
    t->ValorDesconto = LerValorCNAB(cDesconto, l);
    t->ValorRecebido = LerValorCNAB(cRecebido, l);
    // The raw digits are tested first, so a field of zeros leaves the title's credit date
    // untouched.
    if (LerNumeroCNAB(cCredito, l) != 0) t->DataCredito = LerDataCNAB(cCredito, l);
  }
}

}  // namespace vero::boleto
