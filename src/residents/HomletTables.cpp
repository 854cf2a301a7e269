/*
 * Holds the fixed colours, names and cities that a resident is made of and hands each table out as
 * a read-only span. The constructor of HomletTraits makes one pick from each, and two from the
 * hair colours: first name, surname, city, skin, hair, then shoes. The first name comes from one
 * of two lists, depending on a draw made just before. The tables are compile-time constants that
 * nothing writes to, so the accessors can be called in any order, and the views they give stay
 * valid while the program runs.
 */
#include "residents/HomletTables.h"

namespace zorvel::homletTables {
namespace {

// clang-format off
constexpr Color SKIN_COLORS[] = {
    Color::rgb(227, 159, 148), Color::rgb(239, 178, 150), Color::rgb(182, 110, 86), Color::rgb(244, 194, 170),
    Color::rgb(246, 209, 175), Color::rgb(197, 157, 121), Color::rgb(171, 114, 86), Color::rgb(126, 84, 64),
};

// Forty-nine colours that serve hair and shoes alike, so vivid ones such as (255, 0, 255) and (60,
// 255, 0) can turn up on either. Dropping one for the sake of the hair would take it from the
// shoes too; telling the two apart would need a second table. A changed value recolours the
// residents who drew that entry and leaves the other traits as they were, because the number of
// entries and the draws stay the same.
constexpr Color HAIR_COLORS[] = {
    Color::rgb(255, 191, 9), Color::rgb(46, 37, 35), Color::rgb(167, 167, 167), Color::rgb(66, 48, 43),
    Color::rgb(103, 57, 37), Color::rgb(122, 60, 41), Color::rgb(114, 74, 51), Color::rgb(180, 118, 75),
    Color::rgb(164, 111, 78), Color::rgb(127, 84, 59), Color::rgb(31, 37, 50), Color::rgb(191, 138, 93),
    Color::rgb(102, 51, 37), Color::rgb(67, 43, 30), Color::rgb(95, 64, 49), Color::rgb(255, 255, 255),
    Color::rgb(93, 59, 64), Color::rgb(105, 65, 79), Color::rgb(146, 64, 50), Color::rgb(111, 56, 49),
    Color::rgb(255, 200, 147), Color::rgb(255, 0, 255), Color::rgb(60, 255, 0), Color::rgb(0, 198, 255),
    Color::rgb(255, 88, 60), Color::rgb(102, 78, 74), Color::rgb(184, 111, 76), Color::rgb(174, 91, 51),
    Color::rgb(134, 25, 18), Color::rgb(49, 25, 25), Color::rgb(216, 192, 120), Color::rgb(227, 204, 136),
    Color::rgb(242, 255, 174), Color::rgb(242, 231, 199), Color::rgb(168, 72, 48), Color::rgb(120, 0, 0),
    Color::rgb(230, 226, 213), Color::rgb(72, 0, 0), Color::rgb(184, 145, 112), Color::rgb(194, 157, 130),
    Color::rgb(229, 198, 141), Color::rgb(255, 242, 168), Color::rgb(146, 110, 94), Color::rgb(158, 77, 10),
    Color::rgb(237, 194, 130), Color::rgb(255, 246, 223), Color::rgb(220, 160, 0), Color::rgb(205, 108, 3),
    Color::rgb(242, 166, 94),
};

// In capitals, which displayName passes on unchanged, so a new entry has to be in capitals to
// match. The length counts as well: CHRISTOPHER has 11 letters, so CHRISTOPHER LEE takes 11 + 1 +
// 3 = 15 characters and is shown in full, while CHRISTOPHER KING would take 16 and becomes C.
// KING. MICHAEL and MICHEAL are two entries with a place each, and merging them would move up all
// the names after the second.
constexpr std::string_view MALE_NAMES[] = {
    "JAMES", "JOHN", "ROBERT", "MICHAEL", "WILLIAM", "DAVID", "RICHARD", "CHARLES", "JOSEPH", "THOMAS", "CHRISTOPHER",
    "DANIEL", "PAUL", "MARK", "DONALD", "GEORGE", "KENNETH", "STEVEN", "EDWARD", "BRIAN", "RONALD", "ANTHONY", "KEVIN",
    "JASON", "MATTHEW", "GARY", "TIMOTHY", "JOSE", "LARRY", "JEFFREY", "FRANK", "SCOTT", "ERIC", "STEPHEN", "ANDREW",
    "RAYMOND", "GREGORY", "JOSHUA", "JERRY", "DENNIS", "WALTER", "PATRICK", "PETER", "HAROLD", "DOUGLAS", "HENRY",
    "CARL", "ARTHUR", "RYAN", "ROGER", "JOE", "JUAN", "JACK", "ALBERT", "JONATHAN", "JUSTIN", "TERRY", "GERALD",
    "KEITH", "SAMUEL", "WILLIE", "RALPH", "LAWRENCE", "NICHOLAS", "ROY", "BENJAMIN", "BRUCE", "BRANDON", "ADAM",
    "HARRY", "FRED", "WAYNE", "BILLY", "STEVE", "LOUIS", "JEREMY", "AARON", "RANDY", "HOWARD", "EUGENE", "CARLOS",
    "RUSSELL", "BOBBY", "VICTOR", "MARTIN", "ERNEST", "PHILLIP", "TODD", "JESSE", "CRAIG", "ALAN", "SHAWN", "CLARENCE",
    "SEAN", "PHILIP", "CHRIS", "JOHNNY", "EARL", "JIMMY", "ANTONIO", "DANNY", "BRYAN", "TONY", "LUIS", "MIKE",
    "STANLEY", "LEONARD", "NATHAN", "DALE", "MANUEL", "RODNEY", "CURTIS", "NORMAN", "ALLEN", "MARVIN", "VINCENT",
    "GLENN", "JEFFERY", "TRAVIS", "JEFF", "CHAD", "JACOB", "LEE", "MELVIN", "ALFRED", "KYLE", "FRANCIS", "BRADLEY",
    "JESUS", "HERBERT", "FREDERICK", "RAY", "JOEL", "EDWIN", "DON", "EDDIE", "RICKY", "TROY", "RANDALL", "BARRY",
    "ALEXANDER", "BERNARD", "MARIO", "LEROY", "FRANCISCO", "MARCUS", "MICHEAL", "THEODORE", "CLIFFORD", "MIGUEL",
    "OSCAR", "JAY", "JIM", "TOM", "CALVIN", "ALEX", "JON", "RONNIE", "BILL", "LLOYD", "TOMMY", "LEON", "DEREK",
    "WARREN", "DARRELL", "JEROME", "FLOYD", "LEO", "ALVIN", "TIM", "WESLEY", "GORDON", "DEAN", "GREG", "JORGE",
    "DUSTIN", "PEDRO", "DERRICK", "DAN", "LEWIS", "ZACHARY", "COREY", "HERMAN", "MAURICE", "VERNON", "ROBERTO", "CLYDE",
    "GLEN", "HECTOR", "SHANE", "RICARDO", "SAM", "RICK", "LESTER", "BRENT", "RAMON", "CHARLIE", "TYLER", "GILBERT",
    "GENE", "MARC", "REGINALD", "RUBEN", "BRETT", "ANGEL", "NATHANIEL", "RAFAEL", "LESLIE", "EDGAR", "MILTON", "RAUL",
    "BEN", "CHESTER", "CECIL", "DUANE", "FRANKLIN", "ANDRE", "ELMER", "BRAD", "GABRIEL", "RON", "MITCHELL", "ROLAND",
    "ARNOLD", "HARVEY", "JARED", "ADRIAN", "KARL", "CORY", "CLAUDE", "ERIK", "DARRYL", "JAMIE", "NEIL", "JESSIE",
    "CHRISTIAN", "JAVIER", "FERNANDO", "CLINTON", "TED", "MATHEW", "TYRONE", "DARREN", "LONNIE", "LANCE", "CODY",
    "JULIO", "KELLY", "KURT", "ALLAN", "NELSON", "GUY", "CLAYTON", "HUGH", "MAX", "DWAYNE", "DWIGHT", "ARMANDO",
    "FELIX", "JIMMIE", "EVERETT", "JORDAN", "IAN", "WALLACE", "KEN", "BOB", "JAIME", "CASEY", "ALFREDO", "ALBERTO",
    "DAVE", "IVAN", "JOHNNIE", "SIDNEY", "BYRON", "JULIAN", "ISAAC", "MORRIS", "CLIFTON", "WILLARD", "DARYL", "ROSS",
    "VIRGIL", "ANDY", "MARSHALL", "SALVADOR", "PERRY", "KIRK", "SERGIO", "MARION", "TRACY", "SETH", "KENT", "TERRANCE",
    "RENE", "EDUARDO", "TERRENCE", "ENRIQUE", "FREDDIE", "WADE",
};

// Some entries, such as KELLY, JAMIE and TERRY, stand in the male list too, so a first name does
// not tell the sex; code that needs it has to ask the male field of HomletTraits. The same
// position in the two lists means nothing in common. JACQUELINE, with ten letters, is shown in
// full only beside a surname of up to four: JACQUELINE REED comes to 15 characters, but JACQUELINE
// SMITH to 16, which gives J. SMITH.
constexpr std::string_view FEMALE_NAMES[] = {
    "MARY", "PATRICIA", "LINDA", "BARBARA", "ELIZABETH", "JENNIFER", "MARIA", "SUSAN", "MARGARET", "DOROTHY", "LISA",
    "NANCY", "KAREN", "BETTY", "HELEN", "SANDRA", "DONNA", "CAROL", "RUTH", "SHARON", "MICHELLE", "LAURA", "SARAH",
    "KIMBERLY", "DEBORAH", "JESSICA", "SHIRLEY", "CYNTHIA", "ANGELA", "MELISSA", "BRENDA", "AMY", "ANNA", "REBECCA",
    "VIRGINIA", "KATHLEEN", "PAMELA", "MARTHA", "DEBRA", "AMANDA", "STEPHANIE", "CAROLYN", "CHRISTINE", "MARIE",
    "JANET", "CATHERINE", "FRANCES", "ANN", "JOYCE", "DIANE", "ALICE", "JULIE", "HEATHER", "TERESA", "DORIS", "GLORIA",
    "EVELYN", "JEAN", "CHERYL", "MILDRED", "KATHERINE", "JOAN", "ASHLEY", "JUDITH", "ROSE", "JANICE", "KELLY", "NICOLE",
    "JUDY", "CHRISTINA", "KATHY", "THERESA", "BEVERLY", "DENISE", "TAMMY", "IRENE", "JANE", "LORI", "RACHEL", "MARILYN",
    "ANDREA", "KATHRYN", "LOUISE", "SARA", "ANNE", "JACQUELINE", "WANDA", "BONNIE", "JULIA", "RUBY", "LOIS", "TINA",
    "PHYLLIS", "NORMA", "PAULA", "DIANA", "ANNIE", "LILLIAN", "EMILY", "ROBIN", "PEGGY", "CRYSTAL", "GLADYS", "RITA",
    "DAWN", "CONNIE", "FLORENCE", "TRACY", "EDNA", "TIFFANY", "CARMEN", "ROSA", "CINDY", "GRACE", "WENDY", "VICTORIA",
    "EDITH", "KIM", "SHERRY", "SYLVIA", "JOSEPHINE", "THELMA", "SHANNON", "SHEILA", "ETHEL", "ELLEN", "ELAINE",
    "MARJORIE", "CARRIE", "CHARLOTTE", "MONICA", "ESTHER", "PAULINE", "EMMA", "JUANITA", "ANITA", "RHONDA", "HAZEL",
    "AMBER", "EVA", "DEBBIE", "APRIL", "LESLIE", "CLARA", "LUCILLE", "JAMIE", "JOANNE", "ELEANOR", "VALERIE",
    "DANIELLE", "MEGAN", "ALICIA", "SUZANNE", "MICHELE", "GAIL", "BERTHA", "DARLENE", "VERONICA", "JILL", "ERIN",
    "GERALDINE", "LAUREN", "CATHY", "JOANN", "LORRAINE", "LYNN", "SALLY", "REGINA", "ERICA", "BEATRICE", "DOLORES",
    "BERNICE", "AUDREY", "YVONNE", "ANNETTE", "JUNE", "SAMANTHA", "MARION", "DANA", "STACY", "ANA", "RENEE", "IDA",
    "VIVIAN", "ROBERTA", "HOLLY", "BRITTANY", "MELANIE", "LORETTA", "YOLANDA", "JEANETTE", "LAURIE", "KATIE", "KRISTEN",
    "VANESSA", "ALMA", "SUE", "ELSIE", "BETH", "JEANNE", "VICKI", "CARLA", "TARA", "ROSEMARY", "EILEEN", "TERRI",
    "GERTRUDE", "LUCY", "TONYA", "ELLA", "STACEY", "WILMA", "GINA", "KRISTIN", "JESSIE", "NATALIE", "AGNES", "VERA",
    "WILLIE", "CHARLENE", "BESSIE", "DELORES", "MELINDA", "PEARL", "ARLENE", "MAUREEN", "COLLEEN", "ALLISON", "TAMARA",
    "JOY", "GEORGIA", "CONSTANCE", "LILLIE", "CLAUDIA", "JACKIE", "MARCIA", "TANYA", "NELLIE", "MINNIE", "MARLENE",
    "HEIDI", "GLENDA", "LYDIA", "VIOLA", "COURTNEY", "MARIAN", "STELLA", "CAROLINE", "DORA", "JO", "VICKIE", "MATTIE",
    "TERRY", "MAXINE", "IRMA", "MABEL", "MARSHA", "MYRTLE", "LENA", "CHRISTY", "DEANNA", "PATSY", "HILDA", "GWENDOLYN",
    "JENNIE", "NORA", "MARGIE", "NINA", "CASSANDRA", "LEAH", "PENNY", "KAY", "PRISCILLA", "NAOMI", "CAROLE", "BRANDY",
    "OLGA", "BILLIE", "DIANNE", "TRACEY", "LEONA", "JENNY", "FELICIA", "SONIA", "MIRIAM", "VELMA", "BECKY", "BOBBIE",
    "VIOLET", "KRISTINA", "TONI", "MISTY", "MAE", "SHELLY", "DAISY", "RAMONA", "SHERRI", "ERIKA", "KATRINA", "CLAIRE",
};

// Some of these, such as THOMAS, MARTIN and LEE, are first names as well, and the two draws are
// separate, so nothing rules out a THOMAS THOMAS. The longest entries have ten letters, as
// WASHINGTON does. The short form adds an initial, a full stop and a space, 13 characters in all,
// which stays within the 15 that displayName aims for. A surname of 13 letters or more would go
// past that even with the first name cut to its initial.
constexpr std::string_view LAST_NAMES[] = {
    "SMITH", "JOHNSON", "WILLIAMS", "JONES", "BROWN", "DAVIS", "MILLER", "WILSON", "MOORE", "TAYLOR", "ANDERSON",
    "THOMAS", "JACKSON", "WHITE", "HARRIS", "MARTIN", "THOMPSON", "GARCIA", "MARTINEZ", "ROBINSON", "CLARK",
    "RODRIGUEZ", "LEWIS", "LEE", "WALKER", "HALL", "ALLEN", "YOUNG", "HERNANDEZ", "KING", "WRIGHT", "LOPEZ", "HILL",
    "SCOTT", "GREEN", "ADAMS", "BAKER", "GONZALEZ", "NELSON", "CARTER", "MITCHELL", "PEREZ", "ROBERTS", "TURNER",
    "PHILLIPS", "CAMPBELL", "PARKER", "EVANS", "EDWARDS", "COLLINS", "STEWART", "SANCHEZ", "MORRIS", "ROGERS", "REED",
    "COOK", "MORGAN", "BELL", "MURPHY", "BAILEY", "RIVERA", "COOPER", "RICHARDSON", "COX", "HOWARD", "WARD", "TORRES",
    "PETERSON", "GRAY", "RAMIREZ", "JAMES", "WATSON", "BROOKS", "KELLY", "SANDERS", "PRICE", "BENNETT", "WOOD",
    "BARNES", "ROSS", "HENDERSON", "COLEMAN", "JENKINS", "PERRY", "POWELL", "LONG", "PATTERSON", "HUGHES", "FLORES",
    "WASHINGTON", "BUTLER", "SIMMONS", "FOSTER", "GONZALES", "BRYANT", "ALEXANDER", "RUSSELL", "GRIFFIN", "DIAZ",
    "HAYES", "MYERS", "FORD", "HAMILTON", "GRAHAM", "SULLIVAN", "WALLACE", "WOODS", "COLE", "WEST", "JORDAN", "OWENS",
    "REYNOLDS", "FISHER", "ELLIS", "HARRISON", "GIBSON", "MCDONALD", "CRUZ", "MARSHALL", "ORTIZ", "GOMEZ", "MURRAY",
    "FREEMAN", "WELLS", "WEBB", "SIMPSON", "STEVENS", "TUCKER", "PORTER", "HUNTER", "HICKS", "CRAWFORD", "HENRY",
    "BOYD", "MASON", "MORALES", "KENNEDY", "WARREN", "DIXON", "RAMOS", "REYES", "BURNS", "GORDON", "SHAW", "HOLMES",
    "RICE", "ROBERTSON", "HUNT", "BLACKALL", "DANIELS", "PALMER", "MILLS", "NICHOLS", "GRANT", "KNIGHT", "FERGUSON",
    "ROSE", "STONE", "HAWKINS", "DUNN", "PERKINS", "HUDSON", "SPENCER", "GARDNER", "STEPHENS", "PAYNE", "PIERCE",
    "BERRY", "MATTHEWS", "ARNOLD", "WAGNER", "WILLIS", "RAY", "WATKINS", "OLSON", "CARROLL", "DUNCAN", "SNYDER", "HART",
    "CUNNINGHAM", "BRADLEY", "LANE", "ANDREWS", "RUIZ", "HARPER", "FOX", "RILEY", "ARMSTRONG", "CARPENTER", "WEAVER",
    "GREENE", "LAWRENCE", "ELLIOTT", "CHAVEZ", "SIMS", "AUSTIN", "PETERS", "KELLEY", "FRANKLIN", "LAWSON", "FIELDS",
    "GUTIERREZ", "RYAN", "SCHMIDT", "CARR", "VASQUEZ", "CASTILLO", "WHEELER", "CHAPMAN", "OLIVER", "MONTGOMERY",
    "RICHARDS", "WILLIAMSON", "JOHNSTON", "BANKS", "MEYER", "BISHOP", "MCCOY", "HOWELL", "ALVAREZ", "MORRISON",
    "HANSEN", "FERNANDEZ", "GARZA", "HARVEY", "LITTLE", "BURTON", "STANLEY", "NGUYEN", "GEORGE", "JACOBS", "REID",
    "KIM", "FULLER", "LYNCH", "DEAN", "GILBERT", "GARRETT", "ROMERO", "WELCH", "LARSON", "FRAZIER", "BURKE", "HANSON",
    "DAY", "MENDOZA", "MORENO", "BOWMAN", "MEDINA", "FOWLER", "BREWER", "HOFFMAN", "CARLSON", "SILVA", "PEARSON",
    "HOLLAND", "DOUGLAS", "FLEMING", "JENSEN", "VARGAS", "BYRD", "DAVIDSON", "HOPKINS", "MAY", "TERRY", "HERRERA",
    "WADE", "SOTO", "WALTERS", "CURTIS", "NEAL", "CALDWELL", "LOWE", "JENNINGS", "BARNETT", "GRAVES", "JIMENEZ",
    "HORTON", "SHELTON", "BARRETT", "OBRIEN", "CASTRO", "SUTTON", "GREGORY", "MCKINNEY", "LUCAS", "MILES", "CRAIG",
    "RODRIQUEZ", "CHAMBERS", "HOLT", "LAMBERT", "FLETCHER", "WATTS", "BATES", "HALE", "RHODES", "PENA", "BECK",
    "NEWMAN",
};

// In mixed case, unlike the names. The entries are loosely grouped by region, but the code knows
// nothing of that: position alone ties a seed to its city. Recife and Cuiaba therefore stand near
// the end, away from Brasilia and Manaus, and a new place cannot be slotted in beside its
// neighbours without moving all that follow. The text is plain ASCII, accents left off, as in
// Bogota and Sao Paulo, so the byte length of an entry is also its number of characters.
constexpr std::string_view CITIES[] = {
    "San Diego", "Los Angeles", "Phoenix", "Las Zorvel", "San Fran", "Honolulu", "Portland", "Denver", "Dallas",
    "Houston", "Kansas City", "Seattle", "Spokane", "Bismarck", "Minneapolis", "Chicago", "St. Louis", "New Orleans",
    "Atlanta", "Cincinnati", "Detroit", "Charleston", "Washington", "Orlando", "Miami", "Philly", "New York", "Boston",
    "Toronto", "Montreal", "Quebec", "Goose Bay", "Nuuk", "Winnipeg", "Calgary", "Edmonton", "Vancouver", "Ketchikan",
    "Juneau", "Anchorage", "Fairbanks", "Nome", "Chihuahua", "Monterrey", "Mexico City", "Oaxaca", "Havana", "Cancun",
    "Guatemala", "San Jose", "Panama City", "Yellowknife", "Iqaluit", "Barrow", "Caracas", "Bogota", "Georgetown",
    "Quito", "Iquitos", "Manaus", "Belem", "Fortaleza", "Lima", "Cuzco", "Brasilia", "Salvador", "La Paz", "Rio",
    "Asuncion", "Santiago", "Cordoba", "Buenos Aires", "Bariloche", "Sao Paulo", "Reykjavik", "Hammerfest", "Murmansk",
    "Trondheim", "Lulea", "Oulu", "Bergen", "Oslo", "Stockholm", "Helsinki", "Glasgow", "Copenhagen", "Riga", "Moscow",
    "Hilo", "Inuvik", "Whitehorse", "Saskatoon", "Thunder Bay", "Ottawa", "Belfast", "Manchester", "Amsterdam",
    "Berlin", "Warsaw", "Minsk", "London", "Brussels", "Prague", "Kiev", "Volgograd", "Paris", "Bern", "Munich",
    "Vienna", "Bordeaux", "Lyon", "Venice", "Belgrade", "Bucharest", "Tbilisi", "Lisbon", "Seville", "Madrid",
    "Barcelona", "Rome", "Naples", "Athens", "Istanbul", "Norilsk", "Tiksi", "Pevek", "Perm", "Yakutsk", "Magadan",
    "Anadyr", "Urumqi", "Beijing", "Xining", "Ulan Bator", "Shenyang", "Harbin", "Sapporo", "Seoul", "Sendai", "Tokyo",
    "Osaka", "Nagasaki", "Yinchuan", "Shanghai", "Nanping", "Guangzhou", "Hong Kong", "Taipei", "Hanoi", "Xi'an",
    "Chengdu", "Rangoon", "Bangkok", "Lhasa", "Dhaka", "Manila", "Cebu", "Palu", "Kuching", "Jakarta", "Padang",
    "Singapore", "Kolkata", "Butwal", "Hyderabad", "Bangalore", "Mumbai", "Ahmedabad", "Delhi", "Karachi", "Kandahar",
    "Kabul", "Muscat", "Tehran", "Baghdad", "Kuwait City", "Beirut", "Jerusalem", "Riyadh", "Aden", "Algiers",
    "Casablanca", "Tripoli", "Cairo", "In Salah", "Dakar", "Bamako", "Timbuktu", "Kaduna", "Al Fashir", "Port Sudan",
    "Djibouti", "Monrovia", "Lagos", "Kisangani", "Mogadishu", "Kinshasa", "Nairobi", "Mombasa", "Kananga", "Zanzibar",
    "Lobito", "Livingstone", "Lilongwe", "Mahajanga", "Beira", "Windhoek", "Durban", "Cape Town", "Port Moresby",
    "Darwin", "Cairns", "Rockhampton", "Brisbane", "Sydney", "Melbourne", "Auckland", "Wellington", "Hobart",
    "Adelaide", "Perth", "Broome", "Mount Isa", "Newman", "Geraldton", "Kalgoorlie", "Broken Hill", "Teresina",
    "Araguaina", "Porto Velho", "Recife", "Cuiaba", "Khartoum", "Juba", "Kampala", "Harare",
};
// clang-format on

} // namespace

// The span takes its length from the array's type, so it covers all eight colours with no count to
// keep in step. HomletTraits picks from it after the birthday and before the hair. ZHomlet tints
// the head with the result, until SetCharacter replaces it with the character's own skin colour.
std::span<const Color> skinColors() {
    return SKIN_COLORS;
}

// HomletTraits picks from this twice in a row, first for the hair and then for the shoes, so
// swapping those two lines would exchange the two colours on a resident. The hair's colour also
// tints the hair accessory, while a costume or character brings a shoe colour of its own.
std::span<const Color> hairColors() {
    return HAIR_COLORS;
}

// Returns the same type as femaleNames whatever the lengths of the two arrays, which lets
// HomletTraits choose between the calls in one conditional expression. That leaves a single pick
// for either sex, right after the draw that decides it.
std::span<const std::string_view> maleNames() {
    return MALE_NAMES;
}

// Used when the draw for the male field comes out false. The entries are views of string literals,
// which last as long as the program, so HomletTraits can keep the picked name as a view without
// copying it.
std::span<const std::string_view> femaleNames() {
    return FEMALE_NAMES;
}

// Shared by both sexes. displayName writes the surname in full and cuts the first name instead, so
// the lengths here decide how many residents are listed by an initial: beside a surname of ten
// letters, a first name of up to four still fits, as in MARY WASHINGTON, and one of five does not.
std::span<const std::string_view> lastNames() {
    return LAST_NAMES;
}

// HomletTraits reads this once, between the surname and the birth month, and keeps the entry as a
// view. The span is only a pointer and a length, so returning it copies no text, and its const
// elements keep a caller from changing the table.
std::span<const std::string_view> cities() {
    return CITIES;
}

} // namespace zorvel::homletTables
