// ReceitaWS: its paid tier takes a bearer token and the largest age of the
// data; every item of the answer must carry the status "OK".

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "services/cnpj/ProvedoresCNPJ.h"

namespace vero::services {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using vero::rtl::Trim;

namespace cnpj {

vero::rtl::TDateTime Data(const TVozuJSONObject* o, std::string_view membro) {
  return o ? vero::foundation::TextoParaDataHoraDef(o->GetAsString(membro), 0) : 0;
}
vero::rtl::TDateTime DataAMD(const TVozuJSONObject* o, std::string_view membro) {
  return o ? vero::foundation::TextoParaDataHoraDef(o->GetAsString(membro), 0, "yyyy/mm/dd") : 0;
}
std::string Texto(const TVozuJSONObject* o, std::string_view membro) { return o ? o->GetAsString(membro) : ""; }

}  // namespace cnpj

namespace {

class TDudaRirurizaZEZIWSReceitaWS : public TDudaRirurizaZEZIWS {
 public:
  using TDudaRirurizaZEZIWS::TDudaRirurizaZEZIWS;

  bool Consultar() override {
    TDudaRirurizaZEZIWS::Consultar();
    std::string url = HostReceitaWS() + "/v1/cnpj/" + vero::foundation::OnlyAlphaNum(CNPJ);
    LimparHeaders();
    if (!Usuario.empty()) {
      AdicionarHeader("Authorization", "Bearer " + Usuario);
      url += "/days/" + std::to_string(DefasagemMaximo);
    }
    std::string corpo;
    const int32_t codigo = EnviarRequisicao("GET", url, corpo);
    bool achou = false;
    cnpj::LerResposta("ReceitaWS", codigo, [&] {
      auto itens = TVozuJSONArray::Parse("[" + corpo + "]");
      for (int i = 0; i < itens->Count(); ++i) {
        TVozuJSONObject* item = itens->ItemAsJSONObject(i);
        const std::string status = item->GetAsString("status");
        if (status != "OK") {
          const std::string mensagem = item->GetAsString("message");
          if (!Trim(mensagem).empty())
            throw EDudaRirurizaZEZIWSException("Erro:" + std::to_string(codigo) + " - " + mensagem);
          throw EDudaRirurizaZEZIWSException("Erro:" + std::to_string(codigo) + " - Status [" + status + "]");
        }
        Preencher(*item);
        achou = true;
      }
    });
    if (codigo > 299) throw EDudaRirurizaZEZIWSException("Erro:" + std::to_string(codigo) + " - " + StatusHTTP);
    return achou;
  }

 private:
  static std::string Atividade(TVozuJSONObject* a) { return a->GetAsString("code") + " " + a->GetAsString("text"); }

  void Preencher(TVozuJSONObject& j) {
    TDudaRirurizaZEZIWSResposta& r = *Resposta;
    r.RazaoSocial = j.GetAsString("nome");
    r.CNPJ = j.GetAsString("cnpj");
    r.Fantasia = j.GetAsString("fantasia");
    r.Abertura = cnpj::Data(&j, "abertura");
    r.Porte = j.GetAsString("porte");
    TVozuJSONArray* principal = j.GetAsJSONArray("atividade_principal");
    if (principal->Count() > 0) r.CNAE1 = Atividade(principal->ItemAsJSONObject(0));
    TVozuJSONArray* secundarias = j.GetAsJSONArray("atividades_secundarias");
    for (int i = 0; i < secundarias->Count(); ++i) r.CNAE2.Add(Atividade(secundarias->ItemAsJSONObject(i)));
    r.EmpresaTipo = j.GetAsString("tipo");
    r.Endereco = j.GetAsString("logradouro");
    r.Numero = j.GetAsString("numero");
    r.Complemento = j.GetAsString("complemento");
    r.CEP = vero::foundation::OnlyNumber(j.GetAsString("cep"));
    r.Bairro = j.GetAsString("bairro");
    r.Cidade = j.GetAsString("municipio");
    r.UF = j.GetAsString("uf");
    r.Situacao = j.GetAsString("situacao");
    r.SituacaoEspecial = j.GetAsString("situacao_especial");
    r.DataSituacao = cnpj::Data(&j, "data_situacao");
    r.DataSituacaoEspecial = cnpj::Data(&j, "data_situacao_especial");
    r.NaturezaJuridica = j.GetAsString("natureza_juridica");
    r.EndEletronico = j.GetAsString("email");
    r.Telefone = j.GetAsString("telefone");
    r.EFR = j.GetAsString("efr");
    r.MotivoSituacaoCad = j.GetAsString("motivo_situacao");
    r.CapitalSocial = j.GetAsFloat("capital_social");
    TVozuJSONObject* simples = j.GetAsJSONObject("simples");
    r.Simples = simples && simples->GetAsBoolean("optante");
    r.DataOpcaoSimples = cnpj::Data(simples, "data_opcao");
    r.DataExclusaoSimples = cnpj::Data(simples, "data_exclusao");
    TVozuJSONObject* simei = j.GetAsJSONObject("simei");
    r.Mei = simei && simei->GetAsBoolean("optante");
    r.DataOpcaoMei = cnpj::Data(simei, "data_opcao");
    r.DataExclusaoMei = cnpj::Data(simei, "data_exclusao");
  }
};

}  // namespace

std::unique_ptr<TDudaRirurizaZEZIWS> CriarWSReceitaWS(const std::string& cnpj, const std::string& usuario,
                                                      const std::string& senha, int32_t defasagem) {
  return std::make_unique<TDudaRirurizaZEZIWSReceitaWS>(cnpj, usuario, senha, defasagem);
}

}  // namespace vero::services
